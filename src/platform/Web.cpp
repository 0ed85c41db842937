#include "platform/Web.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <map>
#include <vector>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/WebProcess.h"
#include "platform/WebWire.h"

extern char** environ;

namespace vorn {
namespace {

// A program started as its own request process serves there and ends, before main (platform/WebProcess.h says
// why it is done so). glibc calls .init_array functions with the program's arguments; priority 101 comes before the
// program's own static constructors, so that none of them runs in that process.
__attribute__((constructor(101))) void ServeIfAsked(int argc, char** argv, char**) {
    if (argc != 2 || std::strcmp(argv[1], webprocess::serveArgument) != 0) return;
    // Only a local socket, as the game hands over, is served; started so by hand, the program says so and ends.
    int type = 0, domain = 0;
    socklen_t length = sizeof type, domainLength = sizeof domain;
    if (getsockopt(webprocess::channel, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM ||
        getsockopt(webprocess::channel, SOL_SOCKET, SO_DOMAIN, &domain, &domainLength) != 0 || domain != AF_UNIX) {
        constexpr char text[] = "this argument is the game's own: it starts its request process with it\n";
        [[maybe_unused]] ssize_t written = write(STDERR_FILENO, text, sizeof text - 1);
        _exit(2);
    }
    webprocess::Serve(webprocess::channel);
}

// After its last request the process stays this long for the next one (a burst of requests starts it once), then
// it is told to end; one that has not ended this long after is killed.
constexpr double kLingerSeconds = 1.5;
constexpr double kEndingSeconds = 2;
// The process ends each request at its time-out; one that has not answered this long after has stopped working
// (it was stopped from outside, say), and every request it has fails.
constexpr double kAnswerSeconds = 3;

struct Finished {
    Web::Callback done;
    WebResponse response;
};

// The request process while it runs.
struct Process {
    pid_t pid = -1;
    int socket = -1;    // -1: none runs
    std::string in;     // read, not yet a whole message
    std::string out;    // to write when the socket takes it
    std::string fault;  // why it can answer no more: it ended or wrote what it should not
};

struct Ending {
    pid_t pid;
    double since;
};

struct Active {
    Web::Callback done;
    double deadline;  // when it must have been answered; 0: no time-out, no deadline
};

struct State {
    Process process;
    std::map<int, Active> active;                   // sent to the process, not yet answered
    std::vector<std::pair<int, Finished>> refused;  // failed before sending; delivered at the next Poll
    std::vector<Ending> ending;                     // told to end (or killed), not yet waited for
    std::vector<int> dropped;                       // cancelled by a callback while Poll delivers
    std::string authorities;
    int nextId = 1;
    bool polling = false;
    double idleSince = -1;

    // A game that ends kills its request processes: a running one would end on reading the end of its socket, but
    // not one stopped from outside.
    ~State() {
        if (process.socket >= 0) {
            close(process.socket);
            Kill(process.pid);
        }
        for (const Ending& gone : ending) Kill(gone.pid);
    }
    // Not waited for yet, so the number is still that process's own.
    static void Kill(pid_t pid) { kill(pid, SIGKILL); }
};

State& GetState() {
    static State state;
    return state;
}

double Now() {
    return DeviceClock().Monotonic();
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressChecked = true;
#elif defined(__has_feature)
constexpr bool kAddressChecked = __has_feature(address_sanitizer);
#else
constexpr bool kAddressChecked = false;
#endif

// The request process's environment: this one's. In the sanitizer build the address checker would first mark out
// each of the program's global objects, which takes it a fifth of a second at every start; the request process is
// checked without that (its heap and stack still are).
std::vector<std::string> RequestProcessEnvironment() {
    std::vector<std::string> variables;
    bool checkerOptions = false;
    for (char** variable = environ; *variable; ++variable) {
        variables.emplace_back(*variable);
        if (kAddressChecked && variables.back().starts_with("ASAN_OPTIONS=")) {
            variables.back() += ":report_globals=0";
            checkerOptions = true;
        }
    }
    if (kAddressChecked && !checkerOptions) variables.emplace_back("ASAN_OPTIONS=report_globals=0");
    return variables;
}

// Starts the request process: this program again (platform/WebProcess.h), its end of a new socket as its file
// `channel`. posix_spawn, as this process has threads: nothing runs between the copy and the new program but the
// spawn's own safe steps. No shell, and nothing of any request in its arguments or environment.
bool Start(State& state, std::string& whyNot) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        whyNot = std::string("the request process could not be started: ") + std::strerror(errno);
        return false;
    }
    // Moved off the channel's number if it came there, so that the move below is a real one.
    if (ends[1] == webprocess::channel) {
        int moved = fcntl(ends[1], F_DUPFD_CLOEXEC, webprocess::channel + 1);
        close(ends[1]);
        ends[1] = moved;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], webprocess::channel);
    // None of the game's other files (its window's connection, its saved game) reaches the process.
    posix_spawn_file_actions_addclosefrom_np(&files, webprocess::channel + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char name[] = "vorn-web-requests";
    std::string argument = webprocess::serveArgument;
    char* arguments[] = {name, argument.data(), nullptr};
    std::vector<std::string> variables = RequestProcessEnvironment();
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    pid_t pid = -1;
    int failed =
        ends[1] < 0 ? errno : posix_spawn(&pid, "/proc/self/exe", &files, &attributes, arguments, environment.data());
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (ends[1] >= 0) close(ends[1]);
    if (failed != 0) {
        close(ends[0]);
        whyNot = std::string("the request process could not be started: ") + std::strerror(failed);
        return false;
    }
    state.process = Process{};
    state.process.pid = pid;
    state.process.socket = ends[0];
    return true;
}

// Lets the process go: it ends when it reads the end of its socket, at once when killed.
void Stop(State& state, bool kill) {
    Process& process = state.process;
    if (process.socket < 0) return;
    close(process.socket);
    if (kill) ::kill(process.pid, SIGKILL);
    state.ending.push_back({process.pid, Now()});
    state.process = Process{};
}

// Waits for the processes that were let go, without blocking; one that is slow to end is killed.
void Reap(State& state) {
    std::erase_if(state.ending, [now = Now()](const Ending& ending) {
        int status = 0;
        pid_t done = waitpid(ending.pid, &status, WNOHANG);
        if (done == ending.pid || (done < 0 && errno == ECHILD)) return true;
        // Not waited for yet, so the number is still that process's own.
        if (now - ending.since > kEndingSeconds || now < ending.since) kill(ending.pid, SIGKILL);
        return false;
    });
}

// Writes what the socket takes now.
void Flush(Process& process) {
    while (!process.out.empty() && process.fault.empty()) {
        ssize_t sent = send(process.socket, process.out.data(), process.out.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) process.fault = "the request process ended before answering";
            return;
        }
        process.out.erase(0, static_cast<std::size_t>(sent));
    }
}

// Reads what the process wrote, and takes each answer to a request still wanted.
void Read(State& state, std::vector<std::pair<int, Finished>>& finished) {
    Process& process = state.process;
    char chunk[64 << 10];
    // Not without end in one frame: what is left waits for the next.
    for (std::size_t taken = 0; process.fault.empty() && taken < 2 * wire::maxMessageBytes;) {
        ssize_t got = recv(process.socket, chunk, sizeof chunk, MSG_DONTWAIT);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (got <= 0) {
            process.fault = "the request process ended before answering";
            return;
        }
        taken += static_cast<std::size_t>(got);
        process.in.append(chunk, static_cast<std::size_t>(got));
        bool malformed = false;
        while (std::optional<std::string> body = wire::TakeMessage(process.in, malformed)) {
            std::uint32_t id = 0;
            WebResponse response;
            if (!wire::ReadDone(*body, id, response)) {
                malformed = true;
                break;
            }
            // An answer to a cancelled request crossed the cancel: nobody wants it.
            auto it = state.active.find(static_cast<int>(id));
            if (it == state.active.end()) continue;
            finished.push_back({it->first, {std::move(it->second.done), std::move(response)}});
            state.active.erase(it);
        }
        if (malformed) process.fault = "the request process answered out of form";
    }
}

// Every request still waiting on a process that can answer no more fails with the reason; the process is killed.
void Abandon(State& state, std::vector<std::pair<int, Finished>>& failures) {
    const std::string why = state.process.fault;
    log::Error("Web - {}", why);
    for (auto& [id, active] : state.active) {
        WebResponse response;
        response.error = why;
        failures.push_back({id, {std::move(active.done), std::move(response)}});
    }
    state.active.clear();
    Stop(state, true);
}

bool Overdue(const State& state, double now) {
    return std::any_of(state.active.begin(), state.active.end(),
                       [now](const auto& item) { return item.second.deadline > 0 && now > item.second.deadline; });
}

// A result whose request an earlier callback of the same Poll cancelled is not delivered either.
void Deliver(State& state, std::vector<std::pair<int, Finished>>& finished) {
    for (auto& [id, item] : finished) {
        if (!item.done || std::find(state.dropped.begin(), state.dropped.end(), id) != state.dropped.end()) continue;
        try {
            item.done(item.response);
        } catch (const std::exception& error) {
            log::Error("Web - Poll - Exception: {}", error.what());
        }
    }
}

bool loopbackOnly = false;

// Loopback by its form alone, so that no name is looked up for it: localhost, [::1] or an address 127.b.c.d, written
// plainly (a name such as 127.0.0.1.example is looked up, and could be anywhere).
bool IsLoopbackUrl(const std::string& url) {
    const std::string host = UrlHost(url);
    if (host == "localhost" || host == "[::1]") return true;
    if (!host.starts_with("127.")) return false;
    int parts = 0;
    for (std::size_t at = 0; at <= host.size(); ++parts) {
        const std::size_t end = std::min(host.find('.', at), host.size());
        const std::string_view part = std::string_view(host).substr(at, end - at);
        const bool plain = !part.empty() && part.size() <= 3 && (part.size() == 1 || part[0] != '0') &&
                           part.find_first_not_of("0123456789") == std::string_view::npos &&
                           std::stoi(std::string(part)) <= 255;
        if (!plain) return false;
        at = end + 1;
    }
    return parts == 4;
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
    // Refused before any process is started: a run that reaches no network never starts one.
    if (loopbackOnly && !IsLoopbackUrl(request.url)) {
        log::Info("Web - Send - No network here: {}", request.url);
        return refuse("no network");
    }
    for (const auto& [name, value] : request.headers) {
        if (!wire::HeaderAllowed(name, value)) {
            log::Warning("Web - Send - Refused header \"{}\" for {}", name, request.url);
            return refuse("refused request header (empty name, colon, CR, LF or NUL)");
        }
    }
    if (!wire::UrlAllowed(request.url) || !wire::TimeoutAllowed(request.timeoutSeconds) ||
        request.headers.size() > wire::maxHeaders || !wire::AuthoritiesAllowed(state.authorities)) {
        log::Warning("Web - Send - Refused a request for \"{}\" with {} headers and a time-out of {} s", request.url,
                     request.headers.size(), request.timeoutSeconds);
        return refuse("refused request (no address or one with CR, LF or NUL, over " +
                      std::to_string(wire::maxHeaders) + " headers, or a time-out below 0 or over a day)");
    }
    if (wire::SendBytes(request, state.authorities) > maxRequestBytes) {
        log::Warning("Web - Send - Refused a request of over {} bytes for {}", maxRequestBytes, request.url);
        return refuse("request larger than " + std::to_string(maxRequestBytes) + " bytes");
    }
    // A process found gone as it was written to last is not written to again: its requests fail at the next
    // Poll, and this one goes to a new process.
    if (!state.process.fault.empty()) Abandon(state, state.refused);
    std::string whyNot;
    if (state.process.socket < 0 && !Start(state, whyNot)) {
        log::Error("Web - Send - {}", whyNot);
        return refuse(whyNot);
    }
    wire::AppendSend(state.process.out, static_cast<std::uint32_t>(id), request, state.authorities, loopbackOnly);
    Flush(state.process);
    const double deadline = request.timeoutSeconds > 0 ? Now() + request.timeoutSeconds + kAnswerSeconds : 0;
    state.active.emplace(id, Active{std::move(done), deadline});
    state.idleSince = -1;
    return id;
}

void Web::Poll() {
    State& state = GetState();
    if (state.polling) return;
    state.polling = true;
    std::vector<std::pair<int, Finished>> finished = std::move(state.refused);
    state.refused.clear();

    if (state.process.socket >= 0) {
        Flush(state.process);
        Read(state, finished);
        if (state.process.fault.empty() && Overdue(state, Now()))
            state.process.fault = "the request process stopped answering";
        if (!state.process.fault.empty()) {
            if (state.active.empty()) state.process.fault.clear();  // gone while idle: nothing to say
            if (state.process.fault.empty())
                Stop(state, true);
            else
                Abandon(state, finished);
        } else if (state.active.empty()) {
            const double now = Now();
            if (state.idleSince < 0 || now < state.idleSince)
                state.idleSince = now;
            else if (now - state.idleSince >= kLingerSeconds)
                Stop(state, false);
        }
    }
    if (!state.ending.empty()) Reap(state);
    Deliver(state, finished);
    state.dropped.clear();
    state.polling = false;
}

void Web::Cancel(int id) {
    State& state = GetState();
    std::erase_if(state.refused, [id](const auto& item) { return item.first == id; });
    if (state.polling) state.dropped.push_back(id);
    auto it = state.active.find(id);
    if (it == state.active.end()) return;
    state.active.erase(it);
    // The process drops the transfer; an answer that was already on its way is ignored.
    if (state.process.socket >= 0 && state.process.fault.empty()) {
        wire::AppendCancel(state.process.out, static_cast<std::uint32_t>(id));
        Flush(state.process);
    }
}

int Web::Pending() {
    State& state = GetState();
    return static_cast<int>(state.active.size() + state.refused.size());
}

void Web::SetCertificateAuthorities(std::string pemFile) {
    GetState().authorities = std::move(pemFile);
}

}  // namespace vorn
