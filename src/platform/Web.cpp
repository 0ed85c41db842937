#include "platform/Web.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <memory>

#include "platform/Log.h"

namespace vorn {
namespace {

// The web library, with the TLS, compression and name libraries it brings, is loaded only in a request's own
// process (see Transfer): the game itself never links it.
struct Curl {
    void* library = nullptr;
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_set) url_set = nullptr;
    decltype(&curl_url_get) url_get = nullptr;
    decltype(&curl_url_cleanup) url_cleanup = nullptr;
    decltype(&curl_free) free = nullptr;
};

Curl curl;

template <typename Function>
bool Resolve(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(curl.library, name));
    return function != nullptr;
}

// Loads the library, or says why it could not.
bool Load(std::string& whyNot) {
    if (curl.library) return true;
    curl.library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!curl.library) {
        const char* error = dlerror();
        whyNot = std::string("the web library could not be loaded: ") + (error ? error : "unknown reason");
        return false;
    }
    bool found = Resolve(curl.global_init, "curl_global_init") && Resolve(curl.easy_init, "curl_easy_init") &&
                 Resolve(curl.easy_perform, "curl_easy_perform") && Resolve(curl.easy_cleanup, "curl_easy_cleanup") &&
                 Resolve(curl.easy_setopt, "curl_easy_setopt") && Resolve(curl.easy_getinfo, "curl_easy_getinfo") &&
                 Resolve(curl.easy_strerror, "curl_easy_strerror") && Resolve(curl.slist_append, "curl_slist_append") &&
                 Resolve(curl.slist_free_all, "curl_slist_free_all") && Resolve(curl.url, "curl_url") &&
                 Resolve(curl.url_set, "curl_url_set") && Resolve(curl.url_get, "curl_url_get") &&
                 Resolve(curl.url_cleanup, "curl_url_cleanup") && Resolve(curl.free, "curl_free");
    if (!found || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        whyNot = found ? "the web library did not start" : "the web library lacks a function it should have";
        return false;
    }
    return true;
}

// A request under way: it runs in a child process of its own, which loads the web library, makes the request and
// writes the reply into a pipe before it ends. The cryptography libraries that TLS brings can never be unloaded from
// a process; in the child they go with it, and the game keeps none of their pages.
struct Transfer {
    pid_t child = -1;
    int pipe = -1;  // the read end
    std::string url;
    std::string message;
    Web::Callback done;

    ~Transfer() {
        if (pipe >= 0) close(pipe);
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }
};

struct Finished {
    Web::Callback done;
    WebResponse response;
};

struct State {
    std::map<int, std::unique_ptr<Transfer>> active;
    std::vector<std::pair<int, Finished>> refused;  // failed before sending; delivered at the next Poll
    std::string authorities;
    int nextId = 1;
    bool polling = false;
};

State& GetState() {
    static State state;
    return state;
}

// In the child: the reply as it goes into the pipe.
struct ChildReply {
    std::string reply;
    std::size_t headerBytes = 0;
    bool tooLarge = false;
};

std::size_t WriteReply(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<ChildReply*>(user);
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
    auto* transfer = static_cast<ChildReply*>(user);
    std::size_t bytes = size * count;
    transfer->headerBytes += bytes;
    if (transfer->headerBytes > Web::maxHeaderBytes) {
        transfer->tooLarge = true;
        return 0;  // makes libcurl abort the transfer
    }
    return bytes;
}

bool HasLineBreak(const std::string& text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

std::string TooLargeText(const ChildReply& transfer) {
    const bool headers = transfer.headerBytes > Web::maxHeaderBytes;
    std::string text = headers ? "reply headers larger than " : "reply larger than ";
    text += std::to_string(headers ? Web::maxHeaderBytes : Web::maxReplyBytes);
    text += " bytes";
    return text;
}

void Deliver(std::vector<Finished>& finished) {
    for (Finished& item : finished) {
        if (!item.done) continue;
        try {
            item.done(item.response);
        } catch (const std::exception& error) {
            log::Error("Web - Poll - Exception: {}", error.what());
        }
    }
}

}  // namespace

namespace {
bool loopbackOnly = false;

// The library is loaded by then.
bool IsLoopbackUrl(const std::string& url) {
    CURLU* parsed = curl.url();
    char* host = nullptr;
    bool loopback = false;
    if (parsed && curl.url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl.url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
        std::string h = host;
        loopback = h == "localhost" || h == "[::1]" || h.rfind("127.", 0) == 0;
    }
    if (host) curl.free(host);
    if (parsed) curl.url_cleanup(parsed);
    return loopback;
}

// What the child writes into the pipe: the status, then whether it succeeded, whether the host was refused as not
// this machine's, and the lengths of the error and of the reply, then their bytes.
struct MessageHead {
    long status = 0;
    std::uint8_t success = 0, noNetwork = 0;
    std::uint64_t errorBytes = 0, textBytes = 0;
};

// In the child: the whole request, as the library's blocking call.
WebResponse Perform(const WebRequest& request, const std::string& authorities, bool& noNetwork) {
    WebResponse response;
    std::string whyNot;
    if (!Load(whyNot)) {
        response.error = whyNot;
        return response;
    }
    if (loopbackOnly && !IsLoopbackUrl(request.url)) {
        noNetwork = true;
        response.error = "no network";
        return response;
    }
    ChildReply transfer;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* easy = curl.easy_init();
    if (!easy) {
        response.error = "the web library gave no transfer";
        return response;
    }
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers)
        headers = curl.slist_append(headers, (name + ": " + value).c_str());
    // libcurl would otherwise wait for "100 Continue" before sending a large body.
    headers = curl.slist_append(headers, "Expect:");

    curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteReply);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CountHeader);
    curl.easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!authorities.empty()) curl.easy_setopt(easy, CURLOPT_CAINFO, authorities.c_str());
    curl.easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // decoded size is still capped by WriteReply
    curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Web::maxReplyBytes));
    if (request.timeoutSeconds > 0)
        curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    if (request.method == WebRequest::Method::Post) {
        curl.easy_setopt(easy, CURLOPT_POST, 1L);
        curl.easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    CURLcode result = curl.easy_perform(easy);
    curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (result != CURLE_OK) {
        if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
            response.error = TooLargeText(transfer);
        else
            response.error = errorText[0] ? errorText : curl.easy_strerror(result);
    } else if (response.status < 200 || response.status > 299) {
        response.error = "HTTP " + std::to_string(response.status);
    }
    response.success = response.error.empty();
    if (!transfer.tooLarge) response.text = std::move(transfer.reply);
    curl.easy_cleanup(easy);
    curl.slist_free_all(headers);
    return response;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t wrote = write(fd, bytes, size);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        bytes += wrote;
        size -= static_cast<std::size_t>(wrote);
    }
    return true;
}

// The child's side: never returns. It touches nothing of the game's (no log, no exit handlers), only the request
// and the pipe.
[[noreturn]] void RunChild(const WebRequest& request, const std::string& authorities, int pipe) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // it never outlives the game
    bool noNetwork = false;
    WebResponse response = Perform(request, authorities, noNetwork);
    MessageHead head{response.status, static_cast<std::uint8_t>(response.success ? 1 : 0),
                     static_cast<std::uint8_t>(noNetwork ? 1 : 0), response.error.size(), response.text.size()};
    bool written = WriteAll(pipe, &head, sizeof head) && WriteAll(pipe, response.error.data(), response.error.size()) &&
                   WriteAll(pipe, response.text.data(), response.text.size());
    _exit(written ? 0 : 1);
}

// The parent's side: the response the child's message holds, or why there is none.
WebResponse ReadMessage(const std::string& message, const std::string& url) {
    MessageHead head;
    if (message.size() < sizeof head) return {false, 0, "", "the request ended without a reply"};
    std::memcpy(&head, message.data(), sizeof head);
    if (head.errorBytes > message.size() || message.size() - sizeof head != head.errorBytes + head.textBytes)
        return {false, 0, "", "the request ended without a whole reply"};
    WebResponse response;
    response.status = head.status;
    response.success = head.success != 0;
    response.error = message.substr(sizeof head, head.errorBytes);
    response.text = message.substr(sizeof head + head.errorBytes);
    if (head.noNetwork) log::Info("Web - Send - No network here: {}", url);
    return response;
}

}  // namespace

void Web::SetLoopbackOnly(bool value) {
    loopbackOnly = value;
}

int Web::Send(WebRequest request, Callback done) {
    State& state = GetState();
    int id = state.nextId++;
    auto refuse = [&](std::string why) {
        WebResponse response;
        response.error = std::move(why);
        state.refused.push_back({id, {std::move(done), std::move(response)}});
        return id;
    };
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
            log::Warning("Web - Send - Refused header \"{}\" for {}", name, request.url);
            return refuse("refused request header (empty name, colon, CR, LF or NUL)");
        }
    }
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return refuse(std::string("no pipe for the request: ") + std::strerror(errno));
    pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        return refuse(std::string("no process for the request: ") + std::strerror(errno));
    }
    if (child == 0) {
        close(ends[0]);
        RunChild(request, state.authorities, ends[1]);
    }
    close(ends[1]);
    fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    auto transfer = std::make_unique<Transfer>();
    transfer->child = child;
    transfer->pipe = ends[0];
    transfer->done = std::move(done);
    transfer->url = std::move(request.url);
    transfer->message.reserve(sizeof(MessageHead));
    state.active.emplace(id, std::move(transfer));
    return id;
}

void Web::Poll() {
    State& state = GetState();
    if (state.polling) return;
    state.polling = true;
    std::vector<Finished> finished;
    for (auto& [id, item] : state.refused) finished.push_back(std::move(item));
    state.refused.clear();

    // A reply, its headers and the error text at most: a child that sends more is cut off.
    constexpr std::size_t kLongestMessage = sizeof(MessageHead) + maxReplyBytes + maxHeaderBytes + CURL_ERROR_SIZE;
    for (auto it = state.active.begin(); it != state.active.end();) {
        Transfer& transfer = *it->second;
        bool ended = false;
        char buffer[64 << 10];
        while (true) {
            ssize_t got = read(transfer.pipe, buffer, sizeof buffer);
            if (got > 0) {
                transfer.message.append(buffer, static_cast<std::size_t>(got));
                if (transfer.message.size() > kLongestMessage) {
                    transfer.message.clear();
                    ended = true;
                    break;
                }
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            ended = got == 0 || errno != EAGAIN;
            break;
        }
        if (!ended) {
            ++it;
            continue;
        }
        close(transfer.pipe);
        transfer.pipe = -1;
        waitpid(transfer.child, nullptr, 0);  // it has closed its end: it is ending
        transfer.child = -1;
        finished.push_back({std::move(transfer.done), ReadMessage(transfer.message, transfer.url)});
        it = state.active.erase(it);
    }
    Deliver(finished);
    state.polling = false;
}

void Web::Cancel(int id) {
    State& state = GetState();
    std::erase_if(state.refused, [id](const auto& item) { return item.first == id; });
    state.active.erase(id);  // the child is ended with it
}

int Web::Pending() {
    State& state = GetState();
    return static_cast<int>(state.active.size() + state.refused.size());
}

void Web::SetCertificateAuthorities(std::string pemFile) {
    GetState().authorities = std::move(pemFile);
}

}  // namespace vorn
