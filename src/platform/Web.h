#pragma once
// Web requests. The game runs none itself: they go to its request process (platform/WebProcess.h), which this
// program starts when a request is sent and lets go shortly after the last one has ended, so that the web library
// and the TLS libraries it brings are never loaded in the game. Nothing here blocks a frame: the process runs the
// transfers, name lookups included, and Web::Poll(), which the frame loop calls once a frame, takes what it has
// answered as far as it has come. Every result reaches its callback exactly once, on the main thread, from Poll()
// (never from inside Send), unless the request is cancelled first; a request process that ends or answers out of
// form fails every request it had.
//
// Limits: the reply is capped at maxReplyBytes and its headers at maxHeaderBytes (a longer one is a failure), the
// request (address, headers and body) at maxRequestBytes (a longer one fails without being sent), the whole request
// at its time-out (from 0, none, to a day), TLS certificates and host names are verified, only http and https are
// spoken (redirects too), and an empty address, one holding CR, LF or NUL, over 1000 headers, or a header whose
// name or value holds CR, LF or NUL is refused: the request fails and nothing is sent. The reply's bytes are handed
// over as they came; reading them is the caller's. A request process that has not answered a request a few seconds
// past its time-out has stopped working: it is killed, and its requests fail.
// EscapeURL for query values is in platform/Url.h.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Url.h"

namespace vorn {

struct WebRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;           // raw UTF-8, sent unchanged with a POST
    double timeoutSeconds = 0;  // for the whole request, connecting included; 0: no limit of its own
};

struct WebResponse {
    bool success = false;  // the transfer completed and the status is 2xx
    long status = 0;       // the HTTP status; 0 when no reply came
    std::string text;      // the reply body (also for an error status)
    std::string error;     // why it failed: a transport error, or "HTTP 404"; empty on success
};

class Web {
  public:
    using Callback = std::function<void(const WebResponse&)>;
    static constexpr std::size_t maxReplyBytes = std::size_t{1} << 20;
    static constexpr std::size_t maxHeaderBytes = std::size_t{64} << 10;
    static constexpr std::size_t maxRequestBytes = std::size_t{4} << 20;

    // Starts a request; the returned id (above 0) may be cancelled. `done` may be empty.
    static int Send(WebRequest request, Callback done);
    // Advances every transfer and delivers finished results. Once a frame, main thread. A call made from
    // inside a result callback does nothing.
    static void Poll();
    // Drops a request; its callback is never called. Unknown ids are ignored.
    static void Cancel(int id);
    // Requests sent and not yet delivered.
    static int Pending();
    // Trusts this certificate file (PEM) in place of the system's authorities; empty: back to the system's.
    // For tests with a loopback TLS server.
    static void SetCertificateAuthorities(std::string pemFile);
    // While on, a request to any host but this machine's loopback fails at once without being sent, and no
    // request process is started for it (the headless player reaches no network); a loopback request follows no
    // redirect (its 3xx status comes back as a failure) and uses no proxy.
    static void SetLoopbackOnly(bool loopbackOnly);
};

}  // namespace vorn
