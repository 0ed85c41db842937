#include "platform/WebProcess.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/WebWire.h"

namespace vorn::webprocess {
namespace {

// The web library's functions, looked up once it is loaded. This process runs before the program's static
// objects are made: this one is plain data, set to nothing at load time.
struct Curl {
    void* library = nullptr;
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_strerror) multi_strerror = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
};

Curl curl;

template <typename Function>
bool Resolve(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(curl.library, name));
    return function != nullptr;
}

// Loads the library and starts it, or says why it could not. It stays until the process ends.
bool Load(std::string& whyNot) {
    curl.library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!curl.library) {
        const char* error = dlerror();
        whyNot = std::string("the web library could not be loaded: ") + (error ? error : "unknown reason");
        return false;
    }
    bool found = Resolve(curl.global_init, "curl_global_init") && Resolve(curl.multi_init, "curl_multi_init") &&
                 Resolve(curl.multi_add_handle, "curl_multi_add_handle") &&
                 Resolve(curl.multi_remove_handle, "curl_multi_remove_handle") &&
                 Resolve(curl.multi_perform, "curl_multi_perform") && Resolve(curl.multi_poll, "curl_multi_poll") &&
                 Resolve(curl.multi_info_read, "curl_multi_info_read") &&
                 Resolve(curl.multi_strerror, "curl_multi_strerror") && Resolve(curl.easy_init, "curl_easy_init") &&
                 Resolve(curl.easy_cleanup, "curl_easy_cleanup") && Resolve(curl.easy_setopt, "curl_easy_setopt") &&
                 Resolve(curl.easy_getinfo, "curl_easy_getinfo") && Resolve(curl.easy_strerror, "curl_easy_strerror") &&
                 Resolve(curl.slist_append, "curl_slist_append") && Resolve(curl.slist_free_all, "curl_slist_free_all");
    if (!found || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        whyNot = found ? "the web library did not start" : "the web library lacks a function it should have";
        return false;
    }
    return true;
}

struct Transfer {
    std::uint32_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string reply;
    std::size_t headerBytes = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl.easy_cleanup(easy);
        if (headers) curl.slist_free_all(headers);
    }
};

std::size_t WriteReply(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    if (transfer->reply.size() + bytes > Web::maxReplyBytes) {
        transfer->tooLarge = true;
        return 0;  // makes libcurl abort the transfer
    }
    transfer->reply.append(data, bytes);
    return bytes;
}

// Counts the reply's header lines (of every redirect too), which libcurl would otherwise take without end.
std::size_t CountHeader(char*, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    transfer->headerBytes += bytes;
    if (transfer->headerBytes > Web::maxHeaderBytes) {
        transfer->tooLarge = true;
        return 0;  // makes libcurl abort the transfer
    }
    return bytes;
}

std::string TooLargeText(const Transfer& transfer) {
    const bool headers = transfer.headerBytes > Web::maxHeaderBytes;
    std::string text = headers ? "reply headers larger than " : "reply larger than ";
    text += std::to_string(headers ? Web::maxHeaderBytes : Web::maxReplyBytes);
    text += " bytes";
    return text;
}

class Server {
  public:
    explicit Server(int socket) : socket(socket) {
        if (Load(whyNot)) {
            multi = curl.multi_init();
            if (!multi) whyNot = "the web library gave no transfer stack";
        }
    }

    [[noreturn]] void Run() {
        for (;;) {
            Wait();
            if (!Read()) _exit(0);  // the game hung up (or sent what no game sends: then with status 1 in Read)
            Advance();
            if (!Write()) _exit(0);
        }
    }

  private:
    // Until the socket or a transfer has something, or a second has passed (libcurl's own time-outs are kept
    // by multi_poll's waiting no longer than they allow).
    void Wait() {
        const bool writing = !out.empty();
        if (multi) {
            curl_waitfd extra{socket, static_cast<short>(CURL_WAIT_POLLIN | (writing ? CURL_WAIT_POLLOUT : 0)), 0};
            curl.multi_poll(multi, &extra, 1, 1000, nullptr);
        } else {
            pollfd one{socket, static_cast<short>(POLLIN | (writing ? POLLOUT : 0)), 0};
            poll(&one, 1, 1000);
        }
    }

    // Takes what the game sent and acts on each whole message; false once the game has hung up.
    bool Read() {
        char chunk[64 << 10];
        for (;;) {
            ssize_t got = recv(socket, chunk, sizeof chunk, MSG_DONTWAIT);
            if (got == 0) return false;
            if (got < 0) return errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK;
            in.append(chunk, static_cast<std::size_t>(got));
            bool malformed = false;
            while (std::optional<std::string> body = wire::TakeMessage(in, malformed)) {
                wire::FromGame message;
                if (!wire::ReadFromGame(*body, message)) _exit(1);
                if (message.kind == wire::Kind::Cancel)
                    Drop(message.id);
                else if (transfers.count(message.id))
                    _exit(1);  // the game never sends one id twice
                else
                    Start(message);
            }
            if (malformed) _exit(1);
        }
    }

    void Start(wire::FromGame& message) {
        if (!multi) return Answer(message.id, Failure(whyNot));
        auto transfer = std::make_unique<Transfer>();
        transfer->id = message.id;
        transfer->body = std::move(message.request.body);
        transfer->easy = curl.easy_init();
        if (!transfer->easy) return Answer(message.id, Failure("the web library gave no transfer"));
        CURL* easy = transfer->easy;
        const WebRequest& request = message.request;
        for (const auto& [name, value] : request.headers)
            transfer->headers = curl.slist_append(transfer->headers, (name + ": " + value).c_str());
        // libcurl would otherwise wait for "100 Continue" before sending a large body.
        transfer->headers = curl.slist_append(transfer->headers, "Expect:");

        curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl.easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        curl.easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteReply);
        curl.easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CountHeader);
        curl.easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
        curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
        curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // Where only loopback may be reached, a redirect could lead anywhere and a proxy from the environment is
        // elsewhere: neither is taken, and a redirect comes back as its own status.
        curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, message.loopbackOnly ? 0L : 1L);
        curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
        if (message.loopbackOnly) curl.easy_setopt(easy, CURLOPT_PROXY, "");
        curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!message.authorities.empty()) curl.easy_setopt(easy, CURLOPT_CAINFO, message.authorities.c_str());
        curl.easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // decoded size is still capped by WriteReply
        curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Web::maxReplyBytes));
        if (request.timeoutSeconds > 0)
            curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
        if (request.method == WebRequest::Method::Post) {
            curl.easy_setopt(easy, CURLOPT_POST, 1L);
            curl.easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
            curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
        }
        CURLMcode added = curl.multi_add_handle(multi, easy);
        if (added != CURLM_OK) return Answer(message.id, Failure(curl.multi_strerror(added)));
        transfers.emplace(message.id, std::move(transfer));
    }

    void Drop(std::uint32_t id) {
        auto it = transfers.find(id);
        if (it == transfers.end()) return;  // answered before the cancel came
        curl.multi_remove_handle(multi, it->second->easy);
        transfers.erase(it);
    }

    // Advances every transfer and answers those that ended.
    void Advance() {
        if (transfers.empty()) return;
        int running = 0;
        curl.multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl.multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            CURLcode result = message->data.result;
            WebResponse response;
            curl.easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
            if (result != CURLE_OK) {
                if (transfer->tooLarge || result == CURLE_FILESIZE_EXCEEDED)
                    response.error = TooLargeText(*transfer);
                else
                    response.error = transfer->errorText[0] ? transfer->errorText : curl.easy_strerror(result);
                if (response.error.empty()) response.error = "the transfer failed";
            } else if (response.status < 200 || response.status > 299) {
                response.error = "HTTP " + std::to_string(response.status);
            }
            response.success = response.error.empty();
            if (!transfer->tooLarge) response.text = std::move(transfer->reply);
            const std::uint32_t id = transfer->id;
            curl.multi_remove_handle(multi, transfer->easy);
            transfers.erase(id);
            Answer(id, response);
        }
    }

    static WebResponse Failure(std::string why) {
        WebResponse response;
        response.error = std::move(why);
        return response;
    }

    void Answer(std::uint32_t id, const WebResponse& response) { wire::AppendDone(out, id, response); }

    // Writes what the socket takes now; false once the game has gone.
    bool Write() {
        while (!out.empty()) {
            ssize_t sent = send(socket, out.data(), out.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent < 0) return errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK;
            out.erase(0, static_cast<std::size_t>(sent));
        }
        return true;
    }

    int socket;
    CURLM* multi = nullptr;
    std::string whyNot;  // why no request can be run, when multi is null
    std::map<std::uint32_t, std::unique_ptr<Transfer>> transfers;
    std::string in, out;
};

}  // namespace

void Serve(int socket) {
    // A peer gone mid-write is an error to see, not a reason to die without a word.
    signal(SIGPIPE, SIG_IGN);
    Server(socket).Run();
}

}  // namespace vorn::webprocess
