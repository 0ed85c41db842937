#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/Web.h"

namespace vorn {
namespace {

using Clock = std::chrono::steady_clock;

// A loopback server on a free port, answering on its own thread.
class WebTest : public testing::Test {
  protected:
    WebTest() {
        // One request per connection, so that stopping never waits for an idle kept-alive connection.
        server.set_keep_alive_max_count(1);
        server.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("سلام " + request.get_param_value("name"), "text/plain; charset=utf-8");
        });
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
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            response.set_content("late", "text/plain");
        });
        server.Get("/large", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(Web::maxReplyBytes + 1, 'x'), "text/plain");
        });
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
        server.Get("/exact", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(Web::maxReplyBytes, 'z'), "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() is ignored until the server runs, so wait for that.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~WebTest() override {
        released = true;
        server.stop();
        thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Sends and polls as a frame loop would, until the result comes or `limit` passes.
    std::optional<WebResponse> Fetch(WebRequest request, double limit = 5) {
        std::optional<WebResponse> result;
        int calls = 0;
        int id = Web::Send(std::move(request), [&](const WebResponse& response) {
            result = response;
            ++calls;
        });
        EXPECT_FALSE(result) << "delivered inside Send";
        auto deadline = Clock::now() + std::chrono::duration<double>(limit);
        while (!result && Clock::now() < deadline) {
            Web::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!result) Web::Cancel(id);
        for (int i = 0; i < 5; ++i) Web::Poll();
        EXPECT_LE(calls, 1);
        return result;
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::atomic<bool> released = false;
    std::atomic<int> hits = 0;
};

TEST_F(WebTest, GetAndPostCarryPathQueryHeadersAndBody) {
    auto hello = Fetch({WebRequest::Method::Get, Url("/hello?name=" + EscapeURL("دنیا & co"))});
    ASSERT_TRUE(hello);
    EXPECT_TRUE(hello->success) << hello->error;
    EXPECT_EQ(hello->status, 200);
    EXPECT_EQ(hello->text, "سلام دنیا & co");
    EXPECT_EQ(hello->error, "");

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
    auto missing = Fetch({WebRequest::Method::Get, Url("/missing")});
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->success);
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(missing->error, "HTTP 404");
    EXPECT_EQ(missing->text, "{\"error\": \"no such app\"}");

    for (const char* path : {"/large", "/large-chunked"}) {
        auto large = Fetch({WebRequest::Method::Get, Url(path)});
        ASSERT_TRUE(large) << path;
        EXPECT_FALSE(large->success) << path;
        EXPECT_NE(large->error.find("larger than"), std::string::npos) << path << ": " << large->error;
        EXPECT_TRUE(large->text.empty());
    }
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
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    int freePort = ntohs(address.sin_port);
    auto refused = Fetch({WebRequest::Method::Get, "http://127.0.0.1:" + std::to_string(freePort) + "/"});
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->success);
    EXPECT_EQ(refused->status, 0);
    EXPECT_FALSE(refused->error.empty());

    auto badScheme = Fetch({WebRequest::Method::Get, "file:///etc/passwd"});
    ASSERT_TRUE(badScheme);
    EXPECT_FALSE(badScheme->success);
    EXPECT_TRUE(badScheme->text.empty());
}

TEST_F(WebTest, HeaderWithLineBreakIsRefusedAndNothingIsSent) {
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

TEST_F(WebTest, TimeOutEndsASlowRequestAndPollNeverBlocks) {
    auto start = Clock::now();
    std::optional<WebResponse> result;
    Web::Send({WebRequest::Method::Get, Url("/slow"), {}, "", 0.3}, [&](const WebResponse& r) { result = r; });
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
    EXPECT_GT(took, 0.25);
    EXPECT_LT(took, 2.0);
    EXPECT_LT(longestPoll, 0.05);
}

TEST_F(WebTest, CancelledRequestIsNeverDelivered) {
    bool called = false;
    int id = Web::Send({WebRequest::Method::Get, Url("/slow")}, [&](const WebResponse&) { called = true; });
    int refused =
        Web::Send({WebRequest::Method::Get, Url("/hello"), {{"X", "\n"}}}, [&](const WebResponse&) { called = true; });
    Web::Cancel(id);
    Web::Cancel(refused);
    EXPECT_EQ(Web::Pending(), 0);
    for (int i = 0; i < 20; ++i) Web::Poll();
    EXPECT_FALSE(called);
}

// The web library is loaded for requests and let go once none is left, answered or cancelled.
TEST_F(WebTest, NoWebLibraryStaysOnceTheRequestsAreDone) {
    auto mapsName = [](const char* name) {
        std::ifstream maps("/proc/self/maps");
        std::stringstream text;
        text << maps.rdbuf();
        return text.str().find(name) != std::string::npos;
    };
    int slow = Web::Send({WebRequest::Method::Get, Url("/slow")}, nullptr);
    EXPECT_TRUE(mapsName("libcurl"));
    auto hello = Fetch({WebRequest::Method::Get, Url("/hello?name=x")});
    ASSERT_TRUE(hello);
    EXPECT_TRUE(hello->success) << hello->error;
    EXPECT_TRUE(mapsName("libcurl")) << "still sending the slow one";
    Web::Cancel(slow);
    EXPECT_FALSE(mapsName("libcurl"));
}

TEST_F(WebTest, CallbackMaySendTheNextRequest) {
    std::optional<WebResponse> second;
    auto first = Fetch({WebRequest::Method::Get, Url("/hello?name=a")});
    ASSERT_TRUE(first);
    Web::Send({WebRequest::Method::Get, Url("/hello?name=1")}, [&](const WebResponse&) {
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
    auto inside = Fetch({WebRequest::Method::Get, Url("/hello?name=x")});
    Web::SetLoopbackOnly(false);
    ASSERT_TRUE(outside);
    EXPECT_FALSE(outside->success);
    EXPECT_EQ(outside->error, "no network");
    ASSERT_TRUE(inside);
    EXPECT_TRUE(inside->success) << inside->error;
}

}  // namespace vorn
