#include <functional>

#include "platform/sdk/PhoneBridge.h"
#include "services/region/RegionManager.h"
#include "unit/services/LoopbackServer.h"
#include "unit/services/ServicesFixture.h"

namespace vorn {
namespace {

struct FixedTimeZone : sdk::DesktopPhoneBridge {
    std::string zone;
    explicit FixedTimeZone(std::string zone) : zone(std::move(zone)) {}
    std::optional<std::string> DefaultTimeZoneId(std::string&) override { return zone; }
};

class RegionManagerTest : public ServicesTest {
  protected:
    void TearDown() override {
        RegionManager::Destroy();
        Frame();
        RegionManager::ResetForTests();
        sdk::Phone::Reset();
        server.Stop();
        ServicesTest::TearDown();
    }
    // Answers "/" with this body (status 200), or holds it past the time-out when `reply` is null.
    static void Serve(LoopbackServer& on, const char* reply) {
        on.server.Get("/", [&on, reply](const httplib::Request&, httplib::Response& response) {
            ++on.hits;
            if (!reply) return on.Hold();
            response.set_content(reply, "application/json");
        });
        on.Start();
    }
    void Serve(const char* reply) { Serve(server, reply); }
    // Runs a detection; the callback count and the frames it took.
    std::pair<int, int> Detect(const std::string& zone, std::string url, double timeout = 8) {
        sdk::Phone::Use(std::make_unique<FixedTimeZone>(zone));
        WriteConfig("RegionManager", nlohmann::json{{"geolocationUrl", url}, {"timeoutSeconds", timeout}}.dump());
        int done = 0, frames = 0;
        RegionManager::Instance()->Init([&] { ++done; });
        for (; done == 0 && frames < 600; ++frames) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Frames(3);
        return {done, frames};
    }

    LoopbackServer server;
};

struct RegionCase {
    const char* reply;  // null: no answer within the time-out
    const char* zone;
    UserRegion expected;
    const char* line;  // a line the detection must log, or ""
};

TEST_F(RegionManagerTest, TheRegionRestsOnTheCountryOrTheTimeZone) {
    const RegionCase cases[] = {
        {R"({"success": true, "ip": "5.6.7.8", "country": "Iran", "country_code": "ir"})", "Europe/Berlin",
         UserRegion::Iran, "RegionManager - IP: 5.6.7.8 - Country: Iran - Country Code: ir"},
        {R"({"success": true, "ip": "1.2.3.4", "country": "Germany", "country_code": "DE", "extra": [1]})",
         "Europe/Berlin", UserRegion::Global,
         "RegionManager - FINAL RESULT: Global\nIP: 1.2.3.4\nCountry: DE\nTimeZone: Europe/Berlin"},
        {nullptr, "asia/tehran", UserRegion::Iran, "RegionManager - Time Zone: asia/tehran - Iran Time Zone: True"},
        {nullptr, "Asia/Dubai", UserRegion::Global,
         "RegionManager - FINAL RESULT: Global\nIP: \nCountry: \nTimeZone: Asia/Dubai"},
        {R"({"success": false, "country_code": "IR"})", "Asia/Tehran", UserRegion::Iran,
         "RegionManager - IP API reported failure."},
        {"", "Asia/Dubai", UserRegion::Global, "RegionManager - IP API returned empty response."},
        {R"({"success": true, "country_code": "I)", "Asia/Dubai", UserRegion::Global, ""},
        {R"({"success": "yes", "country_code": "IR"})", "Asia/Dubai", UserRegion::Global, ""},
        {"null", "Asia/Dubai", UserRegion::Global, ""},
        // A member that is null, mistyped or past a double is taken as absent; the rest of the reply counts.
        {R"({"success": true, "ip": "1.2.3.4", "country": null, "country_code": "IR"})", "Asia/Dubai", UserRegion::Iran,
         "RegionManager - IP: 1.2.3.4 - Country:  - Country Code: IR"},
        {R"({"success": true, "ip": 1e400, "country": ["Iran"], "country_code": "ir"})", "Asia/Dubai", UserRegion::Iran,
         "RegionManager - IP:  - Country:  - Country Code: ir"},
        {R"({"success": 1e400, "country_code": "IR"})", "Asia/Tehran", UserRegion::Iran,
         "RegionManager - IP API reported failure."},
        {"{\"success\": true, \"country_code\": \"I\xffR\"}", "Asia/Dubai", UserRegion::Global, ""},
    };
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(c.reply ? c.reply : "(time-out)");
        LoopbackServer own;
        Serve(own, c.reply);
        auto [done, frames] = Detect(c.zone, own.Url("/"), 0.5);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(RegionManager::Instance()->GetUserRegion(), c.expected);
        if (*c.line) {
            EXPECT_TRUE(Logged(c.line)) << c.line;
        }
        RegionManager::Destroy();
        Frame();
        RegionManager::ResetForTests();
        logged.clear();
    }
}

TEST_F(RegionManagerTest, BadRepliesEndInOneCallbackWithTheirLine) {
    Serve(R"({"success": true, "country_code": )");
    Detect("Asia/Dubai", server.Url("/"));
    EXPECT_EQ(std::count_if(
                  logged.begin(), logged.end(),
                  [](const std::string& l) { return l.starts_with("RegionManager - Failed to parse IP response:\n"); }),
              1);
}

TEST_F(RegionManagerTest, AHugeReplyFailsWithoutBlocking) {
    server.server.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(Web::maxReplyBytes + 10, ' '), "application/json");
    });
    server.Start();
    auto [done, frames] = Detect("Asia/Dubai", server.Url("/"));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(RegionManager::Instance()->GetUserRegion(), UserRegion::Global);
}

// Replies that never end, or end only slowly, or bury the reader: each detection ends within its time-out.
TEST_F(RegionManagerTest, EndlessSlowAndDeepRepliesEndWithinTheTimeOut) {
    using Handler = std::function<void(LoopbackServer&, httplib::Response&)>;
    const std::pair<const char*, Handler> cases[] = {
        {"deep nesting",
         [](LoopbackServer&, httplib::Response& response) {
             response.set_content(R"({"success": true, "country_code": "IR", "x": )" + std::string(300000, '[') +
                                      std::string(300000, ']') + "}",
                                  "application/json");
         }},
        {"slow trickle",
         [](LoopbackServer& on, httplib::Response& response) {
             response.set_chunked_content_provider("application/json", [&on](std::size_t, httplib::DataSink& sink) {
                 std::this_thread::sleep_for(std::chrono::milliseconds(50));
                 return !on.released && sink.is_writable() && sink.write("{", 1);
             });
         }},
        {"endless stream",
         [](LoopbackServer& on, httplib::Response& response) {
             response.set_chunked_content_provider("application/json", [&on](std::size_t, httplib::DataSink& sink) {
                 const std::string chunk(64 << 10, ' ');
                 return !on.released && sink.is_writable() && sink.write(chunk.data(), chunk.size());
             });
         }},
        {"endless headers",
         [](LoopbackServer&, httplib::Response& response) {
             for (int i = 0; i < 2000; ++i) response.set_header("X-Filler-" + std::to_string(i), std::string(100, 'h'));
             response.set_content(R"({"success": true, "country_code": "IR"})", "application/json");
         }},
    };
    for (const auto& [name, handler] : cases) {
        SCOPED_TRACE(name);
        LoopbackServer own;
        own.server.Get(
            "/", [&own, handler](const httplib::Request&, httplib::Response& response) { handler(own, response); });
        own.Start();
        const auto began = std::chrono::steady_clock::now();
        auto [done, frames] = Detect("Asia/Dubai", own.Url("/"), 0.5);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        EXPECT_EQ(done, 1);
        EXPECT_LT(seconds, 3.0);
        EXPECT_EQ(RegionManager::Instance()->GetUserRegion(), UserRegion::Global);
        own.Stop();
        RegionManager::Destroy();
        Frame();
        RegionManager::ResetForTests();
    }
}

TEST_F(RegionManagerTest, WithoutANetworkStartUpGoesOnAtOnce) {
    // Nothing listens on that port: the request fails in a few frames, not after the time-out.
    server.Start();
    int port = server.port;
    server.Stop();
    auto [done, frames] = Detect("Asia/Dubai", "http://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_EQ(done, 1);
    EXPECT_LT(frames, 100);
    // No address set at all: the callback comes within the call.
    RegionManager::Destroy();
    Frame();
    RegionManager::ResetForTests();
    WriteConfig("RegionManager", R"({"geolocationUrl": ""})");
    int calls = 0;
    RegionManager::Instance()->Init([&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST_F(RegionManagerTest, ALaterInitAnswersAtOnceAndAsksNothing) {
    Serve(R"({"success": true, "country_code": "DE"})");
    Detect("Europe/Berlin", server.Url("/"));
    EXPECT_EQ(server.hits, 1);
    int again = 0;
    RegionManager::Instance()->Init([&] { ++again; });
    EXPECT_EQ(again, 1);
    Frames(5);
    EXPECT_EQ(server.hits, 1);
}

}  // namespace
}  // namespace vorn
