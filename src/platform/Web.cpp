#include "platform/Web.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <map>
#include <memory>

#include "platform/Log.h"

namespace vorn {
namespace {

struct Transfer {
    int id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string reply;
    std::size_t headerBytes = 0;
    bool tooLarge = false;
    Web::Callback done;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

struct Finished {
    Web::Callback done;
    WebResponse response;
};

struct State {
    CURLM* multi = nullptr;
    std::map<int, std::unique_ptr<Transfer>> active;
    std::vector<std::pair<int, Finished>> refused;  // failed before sending; delivered at the next Poll
    std::string authorities;
    int nextId = 1;
    bool polling = false;

    State() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~State() {
        for (auto& [id, transfer] : active) curl_multi_remove_handle(multi, transfer->easy);
        active.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
};

State& GetState() {
    static State state;
    return state;
}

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

bool HasLineBreak(const std::string& text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

std::string TooLargeText(const Transfer& transfer) {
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

bool IsLoopbackUrl(const std::string& url) {
    CURLU* parsed = curl_url();
    char* host = nullptr;
    bool loopback = false;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
        std::string h = host;
        loopback = h == "localhost" || h == "[::1]" || h.rfind("127.", 0) == 0;
    }
    curl_free(host);
    curl_url_cleanup(parsed);
    return loopback;
}
}  // namespace

void Web::SetLoopbackOnly(bool value) {
    loopbackOnly = value;
}

int Web::Send(WebRequest request, Callback done) {
    State& state = GetState();
    int id = state.nextId++;
    if (loopbackOnly && !IsLoopbackUrl(request.url)) {
        log::Info("Web - Send - No network here: {}", request.url);
        WebResponse response;
        response.error = "no network";
        state.refused.push_back({id, {std::move(done), std::move(response)}});
        return id;
    }
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
            log::Warning("Web - Send - Refused header \"{}\" for {}", name, request.url);
            WebResponse response;
            response.error = "refused request header (empty name, colon, CR, LF or NUL)";
            state.refused.push_back({id, {std::move(done), std::move(response)}});
            return id;
        }
    }

    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->done = std::move(done);
    transfer->body = std::move(request.body);
    transfer->easy = curl_easy_init();
    CURL* easy = transfer->easy;
    for (const auto& [name, value] : request.headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    // libcurl would otherwise wait for "100 Continue" before sending a large body.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteReply);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CountHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!state.authorities.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, state.authorities.c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // decoded size is still capped by WriteReply
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxReplyBytes));
    if (request.timeoutSeconds > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    if (request.method == WebRequest::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
    }

    CURLMcode added = curl_multi_add_handle(state.multi, easy);
    if (added != CURLM_OK) {
        WebResponse response;
        response.error = curl_multi_strerror(added);
        state.refused.push_back({id, {std::move(transfer->done), std::move(response)}});
        return id;
    }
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

    if (!state.active.empty()) {
        int running = 0;
        curl_multi_perform(state.multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(state.multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            CURLcode result = message->data.result;
            WebResponse response;
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
            if (result != CURLE_OK) {
                if (transfer->tooLarge || result == CURLE_FILESIZE_EXCEEDED)
                    response.error = TooLargeText(*transfer);
                else
                    response.error = transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(result);
            } else if (response.status < 200 || response.status > 299) {
                response.error = "HTTP " + std::to_string(response.status);
            }
            response.success = response.error.empty();
            if (!transfer->tooLarge) response.text = std::move(transfer->reply);
            curl_multi_remove_handle(state.multi, transfer->easy);
            finished.push_back({std::move(transfer->done), std::move(response)});
            state.active.erase(transfer->id);
        }
    }
    Deliver(finished);
    state.polling = false;
}

void Web::Cancel(int id) {
    State& state = GetState();
    std::erase_if(state.refused, [id](const auto& item) { return item.first == id; });
    auto it = state.active.find(id);
    if (it == state.active.end()) return;
    curl_multi_remove_handle(state.multi, it->second->easy);
    state.active.erase(it);
}

int Web::Pending() {
    State& state = GetState();
    return static_cast<int>(state.active.size() + state.refused.size());
}

void Web::SetCertificateAuthorities(std::string pemFile) {
    GetState().authorities = std::move(pemFile);
}

}  // namespace vorn
