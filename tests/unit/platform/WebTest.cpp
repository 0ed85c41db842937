/*
 * Drives Web's Send, Poll and Cancel against a small HTTP server on loopback, and speaks the wire
 * format straight to a request process. Results come through callbacks run by Web::Poll, so tests
 * poll and sleep in turns until an answer or a deadline. Web's state belongs to the whole program
 * and outlives a test: callbacks that refer to a test's locals have to be answered or cancelled
 * before those go, and the loopback-only switch has to be put back. The process tests find Web's
 * children through /proc, or start this same program again with the serve argument and a socket of
 * their own.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/Web.h"
#include "platform/WebProcess.h"
#include "platform/WebWire.h"

namespace vorn {
namespace {

using Clock = std::chrono::steady_clock;

// A loopback server on a free port, answering on its own thread.
class WebTest : public testing::Test {
  protected:
    // The handlers are registered before the listening thread starts, so the server never serves
    // while its routes are still being changed.
    WebTest() {
        // The headless player of an earlier test leaves loopback-only on; these tests say when they want it.
        Web::SetLoopbackOnly(false);
        // One request per connection, so that stopping never waits for an idle kept-alive connection.
        server.set_keep_alive_max_count(1);
        server.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("سلام " + request.get_param_value("name"), "text/plain; charset=utf-8");
        });
        // Joins two request headers and the body with '|', so that one comparison covers all
        // three. The status is 201 to show that success is not tied to 200.
        server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            ++hits;
            response.status = 201;
            response.set_content(request.get_header_value("Myket-Version") + "|" +
                                     request.get_header_value("Content-Type") + "|" + request.body,
                                 "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("{\"error\": \"no such app\"}", "application/json");
        });
        // Holds its reply until `released` is set, which keeps a request in flight for as long as
        // a test needs it.
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            response.set_content("late", "text/plain");
        });
        // One byte over the limit, with the length announced in the reply's headers before the
        // body.
        server.Get("/large", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(Web::maxReplyBytes + 1, 'x'), "text/plain");
        });
        // The same excess without an announced length, so it shows only while the body arrives. An
        // offset equal to the limit still gets another 64 KiB chunk, so the whole always passes
        // the limit.
        server.Get("/large-chunked", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                if (offset > Web::maxReplyBytes) {
                    sink.done();
                    return true;
                }
                std::string chunk(64 * 1024, 'y');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // Leads to an address from a block reserved for documentation, so that no real host is
        // meant.
        server.Get("/away", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("http://192.0.2.1/json");
        });
        server.Get("/exact", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(Web::maxReplyBytes, 'z'), "text/plain");
        });
        // Binding here, ahead of the thread, has `port` set before a test can build an address
        // from it.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() is ignored until the server runs, so wait for that.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The order matters: a /slow handler still waiting would hold up the server's end, so it is
    // released first. The join comes last because destroying a thread that is still joinable ends
    // the program.
    ~WebTest() override {
        released = true;
        server.stop();
        thread.join();
    }

    // The path goes in as it is: callers escape what a query needs, and a test can pass a raw line
    // break on purpose.
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Sends and polls as a frame loop would, until the result comes or `limit` passes.
    std::optional<WebResponse> Fetch(WebRequest request, double limit = 5) {
        // Both locals are written by the callback through references, so the request must not
        // outlive this call. An empty result means that nothing came before the limit.
        std::optional<WebResponse> result;
        int calls = 0;
        int id = Web::Send(std::move(request), [&](const WebResponse& response) {
            result = response;
            ++calls;
        });
        // Callers rely on Send returning before its callback runs, even for a request refused on
        // the spot.
        EXPECT_FALSE(result) << "delivered inside Send";
        auto deadline = Clock::now() + std::chrono::duration<double>(limit);
        while (!result && Clock::now() < deadline) {
            Web::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Without this, a late answer would write to `result` and `calls` after they are gone.
        if (!result) Web::Cancel(id);
        // A few more polls give a second delivery the chance to show, which would bring `calls` to
        // 2.
        for (int i = 0; i < 5; ++i) Web::Poll();
        EXPECT_LE(calls, 1);
        return result;
    }

    // Polls as a frame loop would, for this long.
    static void PollFor(double seconds) {
        // Callbacks of requests sent earlier may run in here, so what they refer to must still
        // exist. The time is checked before each round, so the last sleep may run a little past
        // it.
        auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < until) {
            Web::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // This process's children that are request processes, ended ones not yet waited for included.
    static std::vector<pid_t> RequestProcesses() {
        // Linux lists children under the thread that started them, so the lists of all this
        // process's threads are read, not just the main one's.
        std::vector<pid_t> found;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            std::ifstream children(task.path() / "children");
            for (pid_t pid; children >> pid;) {
                std::ifstream command("/proc/" + std::to_string(pid) + "/cmdline");
                // The arguments in cmdline are separated by null bytes, so the file is read whole
                // into a string and searched past them. A child that is gone by now gives an empty
                // text and is not counted.
                std::string text((std::istreambuf_iterator<char>(command)), std::istreambuf_iterator<char>());
                if (text.find(webprocess::serveArgument) != std::string::npos) found.push_back(pid);
            }
        }
        return found;
    }
    // The request processes once there are some, polling meanwhile (a process just started may not be listed yet).
    static std::vector<pid_t> SomeRequestProcesses() {
        // Gives an empty list after 3 s without a process, so callers check the size before they
        // use the first entry.
        std::vector<pid_t> found = RequestProcesses();
        for (auto deadline = Clock::now() + std::chrono::seconds(3); found.empty() && Clock::now() < deadline;) {
            PollFor(0.01);
            found = RequestProcesses();
        }
        return found;
    }
    // The maps file names each file mapped into the process, so a shared library shows there once
    // it is loaded. A listing that can't be read gives false as well, so false says something only
    // about a process still running.
    static bool MapsName(pid_t pid, const char* name) {
        std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
        std::stringstream text;
        text << maps.rdbuf();
        return text.str().find(name) != std::string::npos;
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    // Set by the test's thread and read by the server's, hence atomic, as is `hits` in the other
    // direction.
    std::atomic<bool> released = false;
    // Counts only what reached the /echo handler, so 0 shows that a refused POST was never sent.
    std::atomic<int> hits = 0;
};

TEST_F(WebTest, GetAndPostCarryPathQueryHeadersAndBody) {
    // The '&' must be escaped along with the text before it: bare, it would end the `name`
    // parameter and the reply would lack "& co".
    auto hello = Fetch({WebRequest::Method::Get, Url("/hello?name=" + EscapeURL("دنیا & co"))});
    ASSERT_TRUE(hello);
    EXPECT_TRUE(hello->success) << hello->error;
    EXPECT_EQ(hello->status, 200);
    EXPECT_EQ(hello->text, "سلام دنیا & co");
    EXPECT_EQ(hello->error, "");

    // The trailing spaces must come back as well, so a body that is trimmed or cut short on the
    // way fails the comparison.
    std::string body = "{\"packageName\": \"ir.vorn.game\", \"text\": \"سلام\"}" + std::string(3000, ' ');
    auto echo = Fetch({WebRequest::Method::Post,
                       Url("/echo"),
                       {{"Myket-Version", "2"}, {"Content-Type", "application/json"}},
                       body,
                       5});
    ASSERT_TRUE(echo);
    EXPECT_TRUE(echo->success) << echo->error;
    EXPECT_EQ(echo->status, 201);
    EXPECT_EQ(echo->text, "2|application/json|" + body);
}

TEST_F(WebTest, FailuresComeBackOnceWithTheirReason) {
    // An HTTP error counts as a failure, yet its status and body are kept, so a caller can still
    // read the server's explanation.
    auto missing = Fetch({WebRequest::Method::Get, Url("/missing")});
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->success);
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(missing->error, "HTTP 404");
    EXPECT_EQ(missing->text, "{\"error\": \"no such app\"}");

    // The limit must hold whether the length is announced or not, and a reply cut off by it hands
    // over no partial text.
    for (const char* path : {"/large", "/large-chunked"}) {
        auto large = Fetch({WebRequest::Method::Get, Url(path)});
        ASSERT_TRUE(large) << path;
        EXPECT_FALSE(large->success) << path;
        EXPECT_NE(large->error.find("larger than"), std::string::npos) << path << ": " << large->error;
        EXPECT_TRUE(large->text.empty());
    }
    // The limit itself is still allowed: exactly maxReplyBytes passes, one byte more fails above.
    auto exact = Fetch({WebRequest::Method::Get, Url("/exact")});
    ASSERT_TRUE(exact);
    EXPECT_TRUE(exact->success) << exact->error;
    EXPECT_EQ(exact->text.size(), Web::maxReplyBytes);

    // A port nobody listens on: bound once to learn a free number, then closed.
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The address was zeroed, so bind got port 0 and the system picked a free one; this call
    // writes the picked port back into `address`.
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    int freePort = ntohs(address.sin_port);
    auto refused = Fetch({WebRequest::Method::Get, "http://127.0.0.1:" + std::to_string(freePort) + "/"});
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->success);
    // Status 0 tells a request that got no HTTP reply from one that the server answered with an
    // error.
    EXPECT_EQ(refused->status, 0);
    EXPECT_FALSE(refused->error.empty());

    // The file exists on most systems, so the empty text matters here: a local file must not come
    // back as a reply.
    auto badScheme = Fetch({WebRequest::Method::Get, "file:///etc/passwd"});
    ASSERT_TRUE(badScheme);
    EXPECT_FALSE(badScheme->success);
    EXPECT_TRUE(badScheme->text.empty());
}

TEST_F(WebTest, HeaderWithLineBreakIsRefusedAndNothingIsSent) {
    // A line break in the value, one in the name, and a null byte in the value. The last needs its
    // length given, as the literal alone would end at the null and leave just "a".
    for (auto header : {std::pair<std::string, std::string>{"X-Test", "a\r\nInjected: yes"},
                        {"X-Test\n", "a"},
                        {"X-Test", std::string("a\0b", 3)}}) {
        auto result = Fetch({WebRequest::Method::Post, Url("/echo"), {header}, "body"});
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->success);
        EXPECT_NE(result->error.find("refused"), std::string::npos) << result->error;
    }
    EXPECT_EQ(hits, 0);
}

TEST_F(WebTest, ARequestPastItsLimitIsRefusedAndNothingIsSent) {
    // A body of exactly the limit is already refused here, unlike a reply of exactly
    // maxReplyBytes, so the largest body that can go out is smaller than maxRequestBytes.
    auto large = Fetch({WebRequest::Method::Post, Url("/echo"), {}, std::string(Web::maxRequestBytes, 'x')});
    ASSERT_TRUE(large);
    EXPECT_FALSE(large->success);
    EXPECT_EQ(large->error, "request larger than " + std::to_string(Web::maxRequestBytes) + " bytes");
    EXPECT_EQ(hits, 0);
    // A body larger than the socket takes at once goes whole, over several polls.
    const std::string body(512 << 10, 'y');
    auto sent = Fetch({WebRequest::Method::Post, Url("/echo"), {{"Content-Type", "text/plain"}}, body});
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->success) << sent->error;
    // Only the end is compared, because the reply begins with the two echoed headers: an empty
    // Myket-Version, then text/plain.
    EXPECT_TRUE(sent->text.ends_with("|" + body));
}

// What the request process would take for a fault of the game's, and end on, is refused in Send: the request fails
// unsent, and the process and its other requests go on.
TEST_F(WebTest, ARequestTheProcessWouldNotTakeIsRefusedAndTheOthersGoOn) {
    std::optional<WebResponse> slow;
    // Stays open through all the cases below. If one of them made the process end, this request
    // would fail with it.
    int id = Web::Send({WebRequest::Method::Get, Url("/slow")}, [&](const WebResponse& r) { slow = r; });
    const std::vector<pid_t> processes = SomeRequestProcesses();
    ASSERT_EQ(processes.size(), 1u);
    // Each entry spoils one thing in a plain GET. The longest time-out is 172800 s, twice the day
    // allowed, and the last entry has just one header more than wire::maxHeaders.
    const std::pair<const char*, WebRequest> cases[] = {
        {"no address", {WebRequest::Method::Get, ""}},
        {"an address with a line break", {WebRequest::Method::Get, Url("/hello\nX: y")}},
        {"a negative time-out", {WebRequest::Method::Get, Url("/hello"), {}, "", -1}},
        {"a time-out over a day", {WebRequest::Method::Get, Url("/hello"), {}, "", 2 * 86400}},
        {"a time-out not a number", {WebRequest::Method::Get, Url("/hello"), {}, "", std::nan("")}},
        {"a header too many",
         {WebRequest::Method::Get, Url("/hello"),
          std::vector(wire::maxHeaders + 1, std::pair<std::string, std::string>("X", "y"))}},
    };
    for (const auto& [name, request] : cases) {
        SCOPED_TRACE(name);
        auto result = Fetch(request, 1);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->success);
        EXPECT_NE(result->error.find("refused"), std::string::npos) << result->error;
    }
    // The same process id as before the cases: the process was neither ended nor replaced by a new
    // one.
    EXPECT_EQ(RequestProcesses(), processes);
    released = true;
    for (auto deadline = Clock::now() + std::chrono::seconds(5); !slow && Clock::now() < deadline;) PollFor(0.01);
    // The callback writes to `slow`, so it must be dropped before the assertion below can leave
    // the test.
    if (!slow) Web::Cancel(id);
    ASSERT_TRUE(slow);
    EXPECT_TRUE(slow->success) << slow->error;
    EXPECT_EQ(slow->text, "late");
}

TEST_F(WebTest, TimeOutEndsASlowRequestAndPollNeverBlocks) {
    auto start = Clock::now();
    std::optional<WebResponse> result;
    Web::Send({WebRequest::Method::Get, Url("/slow"), {}, "", 0.3}, [&](const WebResponse& r) { result = r; });
    // Each Poll is timed by itself, without the sleeps, so that one blocking call can't hide in
    // the total.
    double longestPoll = 0;
    while (!result && Clock::now() - start < std::chrono::seconds(5)) {
        auto before = Clock::now();
        Web::Poll();
        longestPoll = std::max(longestPoll, std::chrono::duration<double>(Clock::now() - before).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    double took = std::chrono::duration<double>(Clock::now() - start).count();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->success);
    EXPECT_NE(result->error.find("timed out"), std::string::npos) << result->error;
    // Just under the 0.3 s asked for: an earlier end would mean that something other than the
    // time-out ended the request.
    EXPECT_GT(took, 0.25);
    EXPECT_LT(took, 2.0);
    // Leaves room for a busy machine, but not for a Poll that waits until the 0.3 s are over.
    EXPECT_LT(longestPoll, 0.05);
}

TEST_F(WebTest, CancelledRequestIsNeverDelivered) {
    bool called = false;
    int id = Web::Send({WebRequest::Method::Get, Url("/slow")}, [&](const WebResponse&) { called = true; });
    // Refused inside Send already, but its result waits for the next Poll, so Cancel has to drop a
    // waiting result as well as a running request.
    int refused =
        Web::Send({WebRequest::Method::Get, Url("/hello"), {{"X", "\n"}}}, [&](const WebResponse&) { called = true; });
    Web::Cancel(id);
    Web::Cancel(refused);
    // Checked before the first Poll: Cancel itself takes a request off the count.
    EXPECT_EQ(Web::Pending(), 0);
    for (int i = 0; i < 20; ++i) Web::Poll();
    EXPECT_FALSE(called);
}

// A callback may cancel a request whose result the same Poll holds: that result is not delivered.
TEST_F(WebTest, ACallbackMayCancelARequestTheSamePollAnswers) {
    // `secondId` is captured by reference and gets its value before the first Poll, so the first
    // callback sees the right id although it was handed over earlier. The test also relies on
    // results being delivered in the order sent.
    int first = 0, second = 0, secondId = 0;
    // Refused requests are both delivered at the next Poll.
    Web::Send({WebRequest::Method::Get, Url("/hello"), {{"X", "\n"}}}, [&](const WebResponse&) {
        ++first;
        Web::Cancel(secondId);
    });
    secondId =
        Web::Send({WebRequest::Method::Get, Url("/hello"), {{"X", "\n"}}}, [&](const WebResponse&) { ++second; });
    for (int i = 0; i < 5; ++i) Web::Poll();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(Web::Pending(), 0);
}

// Cancels requests when a test ends, however it ends, so that no callback of its runs in a later test.
struct CancelledAtEnd {
    std::vector<int> ids;
    ~CancelledAtEnd() {
        for (int id : ids) Web::Cancel(id);
    }
};

// The web library is never loaded here: requests run in a request process, which is let go a short while after
// the last request ended, answered or cancelled.
TEST_F(WebTest, RequestsRunInAProcessOfTheirOwnThatEndsWhenIdle) {
    // With no callback there is nobody to tell, but the request still runs and keeps the process
    // in use.
    int slow = Web::Send({WebRequest::Method::Get, Url("/slow")}, nullptr);
    CancelledAtEnd cancel{{slow}};
    auto hello = Fetch({WebRequest::Method::Get, Url("/hello?name=x")});
    ASSERT_TRUE(hello);
    EXPECT_TRUE(hello->success) << hello->error;
    std::vector<pid_t> processes = SomeRequestProcesses();
    ASSERT_EQ(processes.size(), 1u) << "one process serves both requests";
    EXPECT_TRUE(MapsName(processes[0], "libcurl")) << "still sending the slow one";
    EXPECT_FALSE(MapsName(getpid(), "libcurl"));
    // Still there past the linger time while the slow request runs.
    PollFor(1.7);
    EXPECT_EQ(RequestProcesses(), processes);
    Web::Cancel(slow);
    const auto cancelled = Clock::now();
    // With the 2.5 s bound below, this places the end of the process between 0.5 s and 2.5 s after
    // the last request was cancelled.
    PollFor(0.5);
    EXPECT_EQ(RequestProcesses(), processes) << "lingers for the next request";
    for (auto deadline = Clock::now() + std::chrono::seconds(4);
         !RequestProcesses().empty() && Clock::now() < deadline;)
        PollFor(0.05);
    EXPECT_TRUE(RequestProcesses().empty()) << "ended and waited for";
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - cancelled).count(), 2.5);
    EXPECT_FALSE(MapsName(getpid(), "libcurl"));
}

// A request process that ends fails what it had, each once; the next request starts a new one.
TEST_F(WebTest, AnEndedRequestProcessFailsItsRequestsAndTheNextStartsAnother) {
    int calls = 0;
    std::optional<WebResponse> result;
    CancelledAtEnd cancel;
    // Two requests in one process, so that its end must reach every request it held, not just one.
    for (int i = 0; i < 2; ++i)
        cancel.ids.push_back(Web::Send({WebRequest::Method::Get, Url("/slow")}, [&](const WebResponse& response) {
            ++calls;
            result = response;
        }));
    std::vector<pid_t> processes = SomeRequestProcesses();
    ASSERT_EQ(processes.size(), 1u);
    // SIGKILL can't be caught, so the process gets no chance to report anything and the failures
    // must be made on this side.
    kill(processes[0], SIGKILL);
    auto deadline = Clock::now() + std::chrono::seconds(5);
    while (calls < 2 && Clock::now() < deadline) {
        Web::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A third delivery would show during these extra polls.
    PollFor(0.1);
    EXPECT_EQ(calls, 2);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->success);
    EXPECT_EQ(result->error, "the request process ended before answering");
    EXPECT_EQ(Web::Pending(), 0);

    auto again = Fetch({WebRequest::Method::Get, Url("/hello?name=y")});
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->success) << again->error;
    EXPECT_NE(RequestProcesses(), processes);
}

// A process stopped from outside keeps no request waiting past its time-out: it is killed, and what it had fails
// once; the next request starts another.
TEST_F(WebTest, AStoppedRequestProcessFailsItsRequestsPastTheirTimeOut) {
    int calls = 0;
    std::optional<WebResponse> result;
    const auto sent = Clock::now();
    CancelledAtEnd cancel{{Web::Send({WebRequest::Method::Get, Url("/slow"), {}, "", 0.5}, [&](const WebResponse& r) {
        ++calls;
        result = r;
    })}};
    std::vector<pid_t> processes = SomeRequestProcesses();
    ASSERT_EQ(processes.size(), 1u);
    // A stopped process stays alive with its socket open, so no hang-up gives it away, and it
    // can't act on the request's time-out itself. Only a limit kept on this side can end the
    // request.
    kill(processes[0], SIGSTOP);
    // Waits longer than the 5 s allowed below, so that a late failure is reported as too slow and
    // not as missing.
    for (auto deadline = Clock::now() + std::chrono::seconds(8); calls == 0 && Clock::now() < deadline;) PollFor(0.01);
    const double took = std::chrono::duration<double>(Clock::now() - sent).count();
    PollFor(0.1);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->success);
    EXPECT_EQ(result->error, "the request process stopped answering");
    EXPECT_LT(took, 5.0);
    for (auto deadline = Clock::now() + std::chrono::seconds(3);
         !RequestProcesses().empty() && Clock::now() < deadline;)
        PollFor(0.05);
    EXPECT_TRUE(RequestProcesses().empty()) << "killed and waited for";

    auto again = Fetch({WebRequest::Method::Get, Url("/hello?name=y")});
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->success) << again->error;
}

// This program started as a request process, as Web starts it, on one end of a socket; `exited` gets its status.
struct RequestProcess {
    // Both ends are close-on-exec, so the child keeps only the copy made at webprocess::channel.
    // If it also inherited ends[0], closing this side's end would never look like a hang-up to it.
    RequestProcess() {
        int ends[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, ends[1], webprocess::channel);
        std::string name = "vorn_tests", argument = webprocess::serveArgument;
        char* arguments[] = {name.data(), argument.data(), nullptr};
        // /proc/self/exe is the program now running, so the child needs no path to the test
        // binary. The argument strings are locals, which is enough as they are only needed until
        // the call returns.
        EXPECT_EQ(posix_spawn(&pid, "/proc/self/exe", &files, nullptr, arguments, environ), 0);
        posix_spawn_file_actions_destroy(&files);
        // While this copy stayed open, reading from the other end would not report the end of the
        // stream even after the child had gone.
        close(ends[1]);
        socket = ends[0];
    }
    // Closing comes first: the hang-up is what makes the process end, and waitpid blocks until it
    // has.
    ~RequestProcess() {
        if (socket >= 0) close(socket);
        if (pid > 0) waitpid(pid, nullptr, 0);
    }
    // Everything it writes until it hangs up (or 5 s pass: then `hungUp` is false).
    std::string ReadToEnd(bool& hungUp) {
        std::string text;
        char chunk[4096];
        hungUp = false;
        for (auto deadline = Clock::now() + std::chrono::seconds(5); !hungUp && Clock::now() < deadline;) {
            pollfd one{socket, POLLIN, 0};
            // Waits 50 ms at most, so the deadline is looked at even when the process stays
            // silent.
            if (poll(&one, 1, 50) <= 0) continue;
            ssize_t got = recv(socket, chunk, sizeof chunk, 0);
            if (got > 0) text.append(chunk, static_cast<std::size_t>(got));
            // Zero is an orderly end and a negative count an error such as a reset connection;
            // both count as hanging up.
            hungUp = got <= 0;
        }
        return text;
    }
    // Blocks until the process ends, so call it after a hang-up. It clears `pid` so that the
    // destructor doesn't wait for the same process again, and gives -1 for one ended by a signal.
    int Exited() {
        int status = -1;
        waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pid_t pid = -1;
    int socket = -1;
};

// Puts the body's length in front as four bytes in this machine's byte order. The length doesn't
// count itself: "abc" becomes seven bytes starting with the number 3, and an empty body four zero
// bytes.
std::string Framed(const std::string& body) {
    auto length = static_cast<std::uint32_t>(body.size());
    return std::string(reinterpret_cast<const char*>(&length), sizeof length) + body;
}

// The request process answers a well-formed request, and hangs up without a word on any malformed message.
TEST_F(WebTest, TheRequestProcessHangsUpOnAMalformedMessage) {
    {
        RequestProcess process;
        std::string message;
        wire::AppendSend(message, 7, {WebRequest::Method::Get, Url("/hello?name=z")}, "");
        ASSERT_EQ(send(process.socket, message.data(), message.size(), MSG_NOSIGNAL), std::ssize(message));
        std::string answer;
        std::optional<std::string> body;
        bool malformed = false;
        for (auto deadline = Clock::now() + std::chrono::seconds(5); !body && !malformed && Clock::now() < deadline;) {
            char chunk[4096];
            // MSG_DONTWAIT returns at once when nothing is there, so the loop keeps to its
            // deadline. The answer may come in pieces, hence the text is gathered and tried again
            // after each read.
            ssize_t got = recv(process.socket, chunk, sizeof chunk, MSG_DONTWAIT);
            if (got > 0) answer.append(chunk, static_cast<std::size_t>(got));
            body = wire::TakeMessage(answer, malformed);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(body);
        std::uint32_t id = 0;
        WebResponse response;
        ASSERT_TRUE(wire::ReadDone(*body, id, response));
        EXPECT_EQ(id, 7u);
        EXPECT_TRUE(response.success) << response.error;
        EXPECT_EQ(response.text, "سلام z");
        // The game hanging up ends it, with nothing more said.
        shutdown(process.socket, SHUT_WR);
        bool hungUp = false;
        EXPECT_EQ(process.ReadToEnd(hungUp), "");
        EXPECT_TRUE(hungUp);
        EXPECT_EQ(process.Exited(), 0);
    }

    std::string good;
    wire::AppendSend(good, 1, {WebRequest::Method::Get, Url("/hello")}, "");
    // Drops the four length bytes, which Framed puts back around each changed body.
    const std::string goodBody = good.substr(4);
    // Overwrites as many bytes as it is given and keeps the body's size, so the frame stays right
    // and just one field is wrong. At 19, the bytes ff ff 00 00 are 65535 with the low byte first,
    // a URL far longer than what follows.
    auto patched = [&](std::size_t at, std::string bytes) {
        std::string body = goodBody;
        body.replace(at, bytes.size(), bytes);
        return Framed(body);
    };
    // Writes requests that Web::Send would refuse straight into messages, so that the process's
    // own checks are put to the test.
    auto sendWith = [](WebRequest request) {
        std::string message;
        wire::AppendSend(message, 1, request, "");
        return message;
    };
    std::string done;
    wire::AppendDone(done, 1, WebResponse{true, 200, "x", ""});
    // Sent as four length bytes with nothing after them, so the process has to hang up on the
    // length alone without waiting for a body.
    const std::uint32_t tooLong = wire::maxMessageBytes + 1;
    // In the body: kind (1), id (4), method (1), loopback only (1), time-out (8), authorities (4 + 0), URL length (4)
    // at 19.
    const std::pair<const char*, std::string> cases[] = {
        {"an empty message", Framed("")},
        {"a length past any message", std::string(reinterpret_cast<const char*>(&tooLong), 4)},
        {"an unknown kind", Framed(std::string("\x09\x01\0\0\0", 5))},
        {"an answer's kind", done},
        {"a method neither GET nor POST", patched(5, "\x05")},
        {"a loopback mark neither on nor off", patched(6, "\x02")},
        {"a string past its message", patched(19, std::string("\xff\xff\0\0", 4))},
        {"bytes left over", Framed(goodBody + "x")},
        {"a header with a line break", sendWith({WebRequest::Method::Get, Url("/hello"), {{"X", "a\r\nB: c"}}})},
        {"a header without a name", sendWith({WebRequest::Method::Get, Url("/hello"), {{"", "a"}}})},
        {"a negative time-out", sendWith({WebRequest::Method::Get, Url("/hello"), {}, "", -1})},
        {"one id twice", good + good},
    };
    // Each case gets a process of its own, as the one before has ended. For "one id twice" the
    // first message is a good one, yet nothing may be answered for it either.
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        RequestProcess process;
        ASSERT_EQ(send(process.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
        bool hungUp = false;
        EXPECT_EQ(process.ReadToEnd(hungUp), "");
        EXPECT_TRUE(hungUp);
        // Status 1 marks a malformed message, against 0 above for the game simply hanging up.
        EXPECT_EQ(process.Exited(), 1);
    }
}

// Started by hand with the serve argument, with anything but a local socket as file 3, the program says so and
// ends with status 2, serving nothing.
TEST_F(WebTest, TheServeArgumentWithoutTheGamesSocketEndsTheProgram) {
    const std::string file = testing::TempDir() + "/not-a-socket";
    std::ofstream(file) << "x";
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    // Connected to the test's own server, so it is a working stream socket and differs from the
    // expected one in its address family.
    int tcp = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(tcp, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Close-on-exec like the pipe and the TCP socket, so a child gets just the one descriptor
    // copied for its case.
    const int regular = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const std::pair<const char*, int> cases[] = {
        {"nothing", -1}, {"a regular file", regular}, {"a pipe", pipeEnds[0]}, {"a loopback connection", tcp}};
    for (const auto& [name, descriptor] : cases) {
        SCOPED_TRACE(name);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // For "nothing", marked by -1, the number is closed in the child, so that no descriptor
        // inherited under it can stand in for the channel.
        if (descriptor >= 0)
            posix_spawn_file_actions_adddup2(&files, descriptor, webprocess::channel);
        else
            posix_spawn_file_actions_addclose(&files, webprocess::channel);
        std::string name0 = "vorn_tests", argument = webprocess::serveArgument;
        char* arguments[] = {name0.data(), argument.data(), nullptr};
        pid_t pid = -1;
        ASSERT_EQ(posix_spawn(&pid, "/proc/self/exe", &files, nullptr, arguments, environ), 0);
        posix_spawn_file_actions_destroy(&files);
        int status = -1;
        for (auto deadline = Clock::now() + std::chrono::seconds(5);
             waitpid(pid, &status, WNOHANG) == 0 && Clock::now() < deadline;)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // A status still at -1 means that the deadline passed with the program running; kill with
        // signal 0 sends nothing and only asks whether the process exists. It is then killed and
        // waited for, so it isn't left behind, and ending by a signal fails the check below.
        if (kill(pid, 0) == 0 && status == -1) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "status " << status;
    }
    for (int descriptor : {regular, pipeEnds[0], pipeEnds[1], tcp}) close(descriptor);
}

TEST_F(WebTest, CallbackMaySendTheNextRequest) {
    std::optional<WebResponse> second;
    auto first = Fetch({WebRequest::Method::Get, Url("/hello?name=a")});
    ASSERT_TRUE(first);
    // The inner Send runs while Poll is delivering, so Poll has to cope with a request added in
    // the middle of its work.
    Web::Send({WebRequest::Method::Get, Url("/hello?name=1")}, [&](const WebResponse&) {
        // `second` here is the test's own variable, reached through both lambdas, so it stays
        // valid after the outer callback is gone.
        Web::Send({WebRequest::Method::Get, Url("/hello?name=2")}, [&](const WebResponse& r) { second = r; });
    });
    auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!second && Clock::now() < deadline) {
        Web::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text, "سلام 2");
}

}  // namespace
}  // namespace vorn

namespace vorn {

TEST_F(WebTest, LoopbackOnlyRefusesOtherHostsWithoutSending) {
    Web::SetLoopbackOnly(true);
    auto outside = Fetch({WebRequest::Method::Get, "http://192.0.2.1/json"});
    // Shows that the switch leaves loopback itself working, so the refusals don't just come from
    // everything failing.
    auto inside = Fetch({WebRequest::Method::Get, Url("/hello?name=x")});
    // A name is looked up, however it starts, so it is refused here; so is an address in short form.
    auto named = Fetch({WebRequest::Method::Get, "http://127.0.0.1.example.com:" + std::to_string(port) + "/hello"});
    auto shortForm = Fetch({WebRequest::Method::Get, "http://127.1:" + std::to_string(port) + "/hello"});
    // A redirect is not followed, as it could lead off this machine: it comes back as it is.
    auto away = Fetch({WebRequest::Method::Get, Url("/away")});
    // Put back before the first ASSERT, which could leave the test early with the switch still on.
    Web::SetLoopbackOnly(false);
    ASSERT_TRUE(away);
    EXPECT_FALSE(away->success);
    // The redirect itself is the answer, and as it isn't a success status it is reported as a
    // failure.
    EXPECT_EQ(away->status, 302);
    EXPECT_EQ(away->error, "HTTP 302");
    // All three end with the same error, which differs from the errors for a refused header or a
    // failed status.
    for (const auto& refused : {outside, named, shortForm}) {
        ASSERT_TRUE(refused);
        EXPECT_FALSE(refused->success);
        EXPECT_EQ(refused->error, "no network");
    }
    ASSERT_TRUE(inside);
    EXPECT_TRUE(inside->success) << inside->error;
}

}  // namespace vorn
