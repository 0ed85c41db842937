#include "platform/Web.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <vector>

#include "platform/Log.h"

namespace vorn {
namespace {

// The web library, with the TLS, compression and name libraries it brings, is loaded by the first request and let
// go once no request is left: most of a run sends nothing, and their pages would stay resident all along.
struct Curl {
    void* library = nullptr;
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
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

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakChecked = true;
#elif defined(__has_feature)
constexpr bool kLeakChecked = __has_feature(address_sanitizer);
#else
constexpr bool kLeakChecked = false;
#endif

// The leak checker of the sanitizer build keeps a record of each library's thread storage, and reads it again when
// the process ends: a library with thread storage that was unloaded meanwhile (some that the web library brings
// have it) leaves a stale record, and the check fails at exit now and then. There, such libraries stay loaded once
// they came; the web library itself still goes. Elsewhere this does nothing.
void KeepThreadStorageLibraries() {
    if (!kLeakChecked) return;
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            if (info->dlpi_tls_modid != 0 && info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(data)->push_back(info->dlpi_name);
            return 0;
        },
        &names);
    // Outside the walk, which holds the loader's lock. The handles are never closed: that is the point.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// Loads the library (once until Unload), or says why it could not.
bool Load(std::string& whyNot) {
    if (curl.library) return true;
    curl.library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!curl.library) {
        const char* error = dlerror();
        whyNot = std::string("the web library could not be loaded: ") + (error ? error : "unknown reason");
        return false;
    }
    bool found = Resolve(curl.global_init, "curl_global_init") && Resolve(curl.global_cleanup, "curl_global_cleanup") &&
                 Resolve(curl.multi_init, "curl_multi_init") && Resolve(curl.multi_cleanup, "curl_multi_cleanup") &&
                 Resolve(curl.multi_add_handle, "curl_multi_add_handle") &&
                 Resolve(curl.multi_remove_handle, "curl_multi_remove_handle") &&
                 Resolve(curl.multi_perform, "curl_multi_perform") &&
                 Resolve(curl.multi_info_read, "curl_multi_info_read") &&
                 Resolve(curl.multi_strerror, "curl_multi_strerror") && Resolve(curl.easy_init, "curl_easy_init") &&
                 Resolve(curl.easy_cleanup, "curl_easy_cleanup") && Resolve(curl.easy_setopt, "curl_easy_setopt") &&
                 Resolve(curl.easy_getinfo, "curl_easy_getinfo") && Resolve(curl.easy_strerror, "curl_easy_strerror") &&
                 Resolve(curl.slist_append, "curl_slist_append") && Resolve(curl.slist_free_all, "curl_slist_free_all");
    KeepThreadStorageLibraries();
    if (!found || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        whyNot = found ? "the web library did not start" : "the web library lacks a function it should have";
        dlclose(curl.library);
        curl = Curl{};
        return false;
    }
    return true;
}

void Unload() {
    if (!curl.library) return;
    curl.global_cleanup();
    dlclose(curl.library);
    curl = Curl{};
}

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
        if (easy) curl.easy_cleanup(easy);
        if (headers) curl.slist_free_all(headers);
    }
};

struct Finished {
    Web::Callback done;
    WebResponse response;
};

struct State {
    CURLM* multi = nullptr;  // while a request is under way
    std::map<int, std::unique_ptr<Transfer>> active;
    std::vector<std::pair<int, Finished>> refused;  // failed before sending; delivered at the next Poll
    std::string authorities;
    int nextId = 1;
    bool polling = false;

    // The library and its transfer stack, for a request about to be sent.
    bool Open(std::string& whyNot) {
        if (multi) return true;
        if (!Load(whyNot)) return false;
        multi = curl.multi_init();
        if (!multi) {
            whyNot = "the web library gave no transfer stack";
            Unload();
            return false;
        }
        return true;
    }
    // Lets the library go once no transfer is left.
    void CloseWhenIdle() {
        if (!active.empty() || !curl.library) return;
        if (multi) curl.multi_cleanup(multi);
        multi = nullptr;
        Unload();
    }
    ~State() {
        for (auto& [id, transfer] : active) curl.multi_remove_handle(multi, transfer->easy);
        active.clear();
        CloseWhenIdle();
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
    const std::string host = UrlHost(url);
    return host == "localhost" || host == "[::1]" || host.rfind("127.", 0) == 0;
}
}  // namespace

void Web::SetLoopbackOnly(bool value) {
    loopbackOnly = value;
}

int Web::Send(WebRequest request, Callback done) {
    State& state = GetState();
    int id = state.nextId++;
    // Refused before the library is loaded: a run that reaches no network never loads it.
    if (loopbackOnly && !IsLoopbackUrl(request.url)) {
        log::Info("Web - Send - No network here: {}", request.url);
        WebResponse response;
        response.error = "no network";
        state.refused.push_back({id, {std::move(done), std::move(response)}});
        return id;
    }
    std::string whyNot;
    if (!state.Open(whyNot)) {
        log::Error("Web - Send - {}", whyNot);
        WebResponse response;
        response.error = whyNot;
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
    transfer->easy = curl.easy_init();
    CURL* easy = transfer->easy;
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
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!state.authorities.empty()) curl.easy_setopt(easy, CURLOPT_CAINFO, state.authorities.c_str());
    curl.easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // decoded size is still capped by WriteReply
    curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxReplyBytes));
    if (request.timeoutSeconds > 0)
        curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    if (request.method == WebRequest::Method::Post) {
        curl.easy_setopt(easy, CURLOPT_POST, 1L);
        curl.easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
        curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
    }

    CURLMcode added = curl.multi_add_handle(state.multi, easy);
    if (added != CURLM_OK) {
        WebResponse response;
        response.error = curl.multi_strerror(added);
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
        curl.multi_perform(state.multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl.multi_info_read(state.multi, &queued)) {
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
            } else if (response.status < 200 || response.status > 299) {
                response.error = "HTTP " + std::to_string(response.status);
            }
            response.success = response.error.empty();
            if (!transfer->tooLarge) response.text = std::move(transfer->reply);
            curl.multi_remove_handle(state.multi, transfer->easy);
            finished.push_back({std::move(transfer->done), std::move(response)});
            state.active.erase(transfer->id);
        }
    }
    // Before the callbacks: one of them may send again, which loads the library anew.
    state.CloseWhenIdle();
    Deliver(finished);
    state.polling = false;
}

void Web::Cancel(int id) {
    State& state = GetState();
    std::erase_if(state.refused, [id](const auto& item) { return item.first == id; });
    auto it = state.active.find(id);
    if (it == state.active.end()) return;
    curl.multi_remove_handle(state.multi, it->second->easy);
    state.active.erase(it);
    // Not from inside a result callback: Poll lets the library go once the callbacks are done.
    if (!state.polling) state.CloseWhenIdle();
}

int Web::Pending() {
    State& state = GetState();
    return static_cast<int>(state.active.size() + state.refused.size());
}

void Web::SetCertificateAuthorities(std::string pemFile) {
    GetState().authorities = std::move(pemFile);
}

}  // namespace vorn
