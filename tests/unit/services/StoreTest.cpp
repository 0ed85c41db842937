#include "engine/async/Time.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/sdk/PhoneBridge.h"
#include "platform/sdk/PlayUpdateSdk.h"
#include "services/ads/AdsTypes.h"
#include "services/analytics/AnalyticTypes.h"
#include "services/store/CafeBazaar.h"
#include "services/store/MarketplaceManager.h"
#include "services/store/MyKet.h"
#include "services/store/PlayStoreAdapter.h"
#include "unit/services/LoopbackServer.h"
#include "unit/services/ServicesFixture.h"

namespace vorn {
namespace {

using nlohmann::json;

// The installed version: code 100 (long code 2^32 + 100 on a new system).
struct Installed : sdk::DesktopPhoneBridge {
    int ApiLevel() override { return 30; }
    std::int64_t LongVersionCode() override { return (std::int64_t{1} << 32) + 100; }
    int VersionCode() override { return -1; }
};

struct Seen {
    std::string method, path, body, accept, contentType, version, authorization;
    bool hasAuthorization = false;
};

class StoreTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        sdk::Phone::Use(std::make_unique<Installed>());
        Links::SetRecordOnly(true);
        Links::TakeOpened();
    }
    void TearDown() override {
        server->Stop();
        MarketplaceManager::Destroy();
        Frame();
        MarketplaceManager::ResetForTests();
        sdk::Phone::Reset();
        sdk::PlayUpdate::Reset();
        ServicesTest::TearDown();
    }
    void Record(const httplib::Request& request) {
        std::lock_guard lock(seenLock);
        seen.push_back({request.method, request.target, request.body, request.get_header_value("Accept"),
                        request.get_header_value("Content-Type"), request.get_header_value("Myket-Version"),
                        request.get_header_value("Authorization"), request.has_header("Authorization")});
    }
    // Serves the two Myket requests from queues of (status, body); the last entry repeats.
    void ServeMyket(std::vector<std::pair<int, std::string>> auth, std::vector<std::pair<int, std::string>> app) {
        authReplies = std::move(auth);
        appReplies = std::move(app);
        server->server.Post("/v1/devices/authorize/", [this](const httplib::Request& request, httplib::Response& r) {
            Record(request);
            Reply(authReplies, authCount++, r);
        });
        server->server.Get(R"(/v2/applications/(.*))", [this](const httplib::Request& request, httplib::Response& r) {
            Record(request);
            Reply(appReplies, appCount++, r);
        });
        server->Start();
    }
    void Reply(const std::vector<std::pair<int, std::string>>& replies, int index, httplib::Response& response) {
        const auto& [status, body] = replies[std::min<size_t>(index, replies.size() - 1)];
        if (status == 0) return server->Hold();
        response.status = status;
        response.set_content(body, "application/json");
    }
    MyKet& MakeMyket(const std::string& packageName = "com.vorn.game", std::string host = "") {
        auto config = std::make_shared<MyKetConfig>();
        config->marketplaceType = MarketplaceType::Myket;
        config->packageName = packageName;
        config->apiHost = host.empty() ? server->Url() : host;
        MyKet& myket = SceneManager::Instance().Active()->CreateObject("MyKet").Add<MyKet>();
        myket.Init(config);
        return myket;
    }
    // Runs one check to its end: the callbacks and the result.
    std::pair<int, std::optional<MarketUpdateResult>> Check(Marketplace& store, int maxFrames = 600) {
        int calls = 0;
        std::optional<MarketUpdateResult> result;
        store.CheckForUpdate([&](const std::optional<MarketUpdateResult>& answer) {
            ++calls;
            result = answer;
        });
        // The check's five seconds are 50 of these frames, and the real time they span is what the loopback
        // server has to answer in: the first request of a run also starts the request process, some 50 ms in
        // the sanitizer build.
        for (int i = 0; i < maxFrames && calls == 0; ++i) {
            Frame(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        Frames(3);
        return {calls, result};
    }

    std::unique_ptr<LoopbackServer> server = std::make_unique<LoopbackServer>();
    std::mutex seenLock;
    std::vector<Seen> seen;
    std::vector<std::pair<int, std::string>> authReplies, appReplies;
    std::atomic<int> authCount{0}, appCount{0};
};

constexpr const char* token = R"({"token": "tok-123"})";
constexpr const char* newer = R"({"version": {"name": "2.0", "code": 101, "isIncompatible": false}})";

TEST_F(StoreTest, MyketAsksForATokenThenTheAppAndStoresTheAnswer) {
    ServeMyket({{200, token}}, {{200, newer}});
    MyKet& myket = MakeMyket();
    auto [calls, result] = Check(myket);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->currentVersionCode, 100) << "the long code's lower 32 bits";
    EXPECT_EQ(result->marketVersionName, "2.0");
    EXPECT_EQ(result->marketVersionCode, 101);
    EXPECT_TRUE(result->updateAvailable);
    EXPECT_TRUE(
        Logged("MyKet - CheckForUpdate\nCurrent VersionName: " + Device::AppVersion() +
               "\nCurrent VersionCode: 100\nMyKet VersionName: 2.0\nMyKet VersionCode: 101\nUpdate Available: True"));

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].contentType, "application/json");
    EXPECT_EQ(seen[0].accept, "application/json");
    EXPECT_EQ(seen[0].version, "914");
    EXPECT_EQ(seen[0].body,
              R"({"acId":"","acKey":"","adId":"f19e4a7b-3c62-4d05-9e1a-6b7c2f8d4e93","andId":"4b1f9c07a5e2d258",)"
              R"("api":"17","brand":"Samsung","cpuAbis":["armeabi-v7a","armeabi"],"dens":2.625,)"
              R"("deviceModel":"Samsung GnuSmas","deviceName":"GnuSmas","deviceType":"normal","dsize":"300",)"
              R"("hsh":"c07e3b51f9d82a46e1b7c5093f4d6a28b1e5c970","imei":"","imsi":"","manufacturer":"GnuSmas",)"
              R"("product":"GnuSmas_WWW","supportedAbis":["arm64-v8a","armeabi-v7a","armeabi"],)"
              R"("uuid":"e8c2a5d4-19b7-4f3e-8a06-d52f1c7b9e40"})");
    EXPECT_EQ(seen[1].method, "GET");
    EXPECT_EQ(seen[1].path, "/v2/applications/com.vorn.game/");
    EXPECT_EQ(seen[1].accept, "application/json");
    EXPECT_EQ(seen[1].version, "914");
    EXPECT_EQ(seen[1].authorization, "tok-123");
    for (const std::string& line : logged) EXPECT_EQ(line.find("tok-123"), std::string::npos) << line;

    // Stored: the next check answers within the call and asks nothing.
    int again = 0;
    myket.CheckForUpdate([&](const std::optional<MarketUpdateResult>& answer) {
        ++again;
        EXPECT_TRUE(answer && answer->updateAvailable);
    });
    EXPECT_EQ(again, 1);
    EXPECT_EQ(seen.size(), 2u);
}

struct RenewalCase {
    const char* name;
    std::vector<std::pair<int, std::string>> auth, app;
    bool succeeds;
    int authRequests, appRequests;
    const char* line;
};

TEST_F(StoreTest, A401RenewsTheTokenOnceAndRepeatsOnce) {
    const RenewalCase cases[] = {
        {"renewed",
         {{200, token}},
         {{401, ""}, {200, newer}},
         true,
         2,
         2,
         "MyKet - GetPackageInfo - Token expired - Requesting a new token..."},
        {"refused twice",
         {{200, token}},
         {{401, "no"}},
         false,
         2,
         2,
         "MyKet - GetPackageInfo - Package Info Failed\nHTTP: 401\nError: HTTP 401"},
        {"no new token",
         {{200, token}, {500, ""}},
         {{401, ""}},
         false,
         2,
         1,
         "MyKet - GetAuthToken - Result Not Success"},
    };
    for (const RenewalCase& c : cases) {
        SCOPED_TRACE(c.name);
        server = std::make_unique<LoopbackServer>();
        authCount = appCount = 0;
        logged.clear();
        ServeMyket(c.auth, c.app);
        auto [calls, result] = Check(MakeMyket());
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(result.has_value(), c.succeeds);
        EXPECT_EQ(authCount, c.authRequests);
        EXPECT_EQ(appCount, c.appRequests);
        EXPECT_TRUE(Logged(c.line)) << c.line;
        if (!c.succeeds) {
            EXPECT_TRUE(Logged("MyKet - CheckForUpdateCoroutine - GetPackageInfo Failed"));
        }
    }
}

TEST_F(StoreTest, EveryBadReplyEndsInOneEmptyAnswer) {
    const std::vector<std::pair<int, std::string>> badApps = {{200, ""},
                                                              {200, "{\"version\": {\"code\": 1"},
                                                              {200, "[1, 2]"},
                                                              {200, "null"},
                                                              {200, "{\"version\": " + std::string(100000, '[')},
                                                              {500, "{}"},
                                                              {200, std::string(Web::maxReplyBytes + 1, ' ')}};
    for (const auto& reply : badApps) {
        SCOPED_TRACE(reply.second.substr(0, 40));
        server = std::make_unique<LoopbackServer>();
        ServeMyket({{200, token}}, {reply});
        MyKet& myket = MakeMyket();
        auto [calls, result] = Check(myket);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(result);
        EXPECT_FALSE(myket.marketUpdateResult);
    }
    // A reply without "version" is a success with nothing newer.
    server = std::make_unique<LoopbackServer>();
    ServeMyket({{200, token}}, {{200, "{\"other\": 1}"}});
    auto [calls, result] = Check(MakeMyket());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->marketVersionCode, 0);
    EXPECT_FALSE(result->updateAvailable);
    EXPECT_TRUE(Logged("MyKet - GetPackageInfo - version object not found"));
}

// A member of the reply that is null, mistyped or past a double is taken as absent, and the rest still counts:
// a null in a member that nothing reads keeps the update notice.
TEST_F(StoreTest, AReplyMemberThatCannotBeReadIsTakenAsAbsent) {
    const std::pair<std::string, int> replies[] = {
        {R"({"version": {"name": "2.0", "code": 101, "isIncompatible": null}, "extra": [null]})", 101},
        {R"({"version": {"name": null, "code": 102, "isIncompatible": "no"}})", 102},
        {R"({"version": {"name": "2.0", "code": "101"}})", 0},
        {R"({"version": {"name": "2.0", "code": 1e400}})", 0},
    };
    for (const auto& [reply, code] : replies) {
        SCOPED_TRACE(reply);
        server = std::make_unique<LoopbackServer>();
        ServeMyket({{200, R"({"token": "tok-1", "other": 1e400})"}}, {{200, reply}});
        auto [calls, result] = Check(MakeMyket());
        ASSERT_TRUE(result);
        EXPECT_EQ(result->marketVersionCode, code);
        EXPECT_EQ(result->updateAvailable, code > 100);
    }
    // A garbled reply is quoted shortened and as UTF-8 in its error line.
    server = std::make_unique<LoopbackServer>();
    ServeMyket({{200, token}}, {{200, "\xff\xfe" + std::string(Marketplace::quotedReplyBytes * 2, '{')}});
    auto [calls, result] = Check(MakeMyket());
    EXPECT_FALSE(result);
    bool quoted = false;
    for (const std::string& line : logged) {
        if (!line.starts_with("MyKet - GetPackageInfo - Response Parse Error:")) continue;
        quoted = true;
        EXPECT_LT(line.size(), Marketplace::quotedReplyBytes + 300);
        EXPECT_NE(line.find("\xEF\xBF\xBD\xEF\xBF\xBD{{{"), std::string::npos);
        EXPECT_NO_THROW(nlohmann::json(line).dump());
    }
    EXPECT_TRUE(quoted) << testing::PrintToString(logged);
}

TEST_F(StoreTest, BadTokensFailTheCheckWithoutAskingForTheApp) {
    for (const char* reply : {R"({"token": ""})", R"({})", R"({"token": "a\r\nX-Evil: 1"})", R"({"token": 5})", "",
                              R"({"token": "tab\there"})"}) {
        SCOPED_TRACE(reply);
        server = std::make_unique<LoopbackServer>();
        appCount = 0;
        ServeMyket({{200, reply}}, {{200, newer}});
        MyKet& myket = MakeMyket();
        auto [calls, result] = Check(myket);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(result);
        EXPECT_EQ(appCount, 0);
        EXPECT_FALSE(myket.authToken);
        EXPECT_TRUE(Logged("MyKet - CheckForUpdateCoroutine - GetAuthToken Failed"));
    }
    for (const std::string& line : logged) EXPECT_EQ(line.find("X-Evil"), std::string::npos) << line;
}

TEST_F(StoreTest, AStoreThatDoesNotAnswerFailsTheCheckWithinFiveSeconds) {
    ServeMyket({{200, token}}, {{0, ""}});
    MyKet& myket = MakeMyket();
    double start = Time::unscaledTime;
    int calls = 0;
    myket.CheckForUpdate([&](const std::optional<MarketUpdateResult>& answer) {
        ++calls;
        EXPECT_FALSE(answer);
    });
    while (calls == 0 && Time::unscaledTime - start < 10) {
        Frame(0.1);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));  // as in Check: the token must come in time
    }
    EXPECT_EQ(calls, 1);
    EXPECT_LE(Time::unscaledTime - start, Marketplace::checkSeconds + 0.5);
    EXPECT_TRUE(Logged("MyKet - CheckForUpdateCoroutine - GetPackageInfo Failed"));
}

TEST_F(StoreTest, ThePackageNameIsEscapedInThePathAndTheBody) {
    ServeMyket({{200, token}}, {{200, newer}});
    Check(MakeMyket("a\"b/../c d"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].path, "/v2/applications/a%22b%2F..%2Fc%20d/");

    json body = json::parse(BazaarRequestBody("x\",\"y\\"));
    EXPECT_EQ(body["singleRequest"]["appDownloadInfoRequest"]["packageName"], "x\",\"y\\");
    EXPECT_EQ(BazaarRequestBody("com.vorn.game"),
              R"({"properties":{"language":2,"clientVersionCode":1100301,"androidClientInfo":{"sdkVersion":28,)"
              R"("cpu":"arm64-v8a,armeabi-v7a,armeabi"},"clientVersion":"11.3.1","isKidsEnabled":false},)"
              R"("singleRequest":{"appDownloadInfoRequest":{"downloadStatus":1,"packageName":"com.vorn.game",)"
              R"("referrers":[]}}})");
}

TEST_F(StoreTest, AnEmptyHostFailsAtOnceWithOneWarning) {
    auto config = std::make_shared<MyKetConfig>();
    config->packageName = "com.vorn.game";
    MyKet& myket = SceneManager::Instance().Active()->CreateObject("MyKet").Add<MyKet>();
    myket.Init(config);
    int calls = 0;
    myket.CheckForUpdate([&](const std::optional<MarketUpdateResult>& answer) {
        ++calls;
        EXPECT_FALSE(answer);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(warnings, std::vector<std::string>{"MyKet - CheckForUpdate - No store host is set: no update check"});
    myket.CheckForUpdate(nullptr);  // no callback: still fine
}

TEST_F(StoreTest, BazaarComparesTheStoresVersionCode) {
    std::atomic<int> storeCode{100};
    server->server.Post(
        "/rest-v1/process/AppDownloadInfoRequest", [&](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.set_content(
                json{{"singleReply", {{"appDownloadInfoReply", {{"versionCode", storeCode.load()}}}}}}.dump(),
                "application/json");
        });
    server->Start();
    for (auto [code, available] : {std::pair{100, false}, {101, true}, {99, false}}) {
        storeCode = code;
        auto config = std::make_shared<CafeBazaarConfig>();
        config->packageName = "com.vorn.game";
        config->apiHost = server->Url();
        CafeBazaar& bazaar = SceneManager::Instance().Active()->CreateObject("CafeBazaar").Add<CafeBazaar>();
        bazaar.Init(config);
        auto [calls, result] = Check(bazaar);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->updateAvailable, available) << code;
    }
    EXPECT_EQ(seen[0].contentType, "application/json");
    EXPECT_EQ(seen[0].body, BazaarRequestBody("com.vorn.game"));
    EXPECT_TRUE(Logged("CafeBazaar - CheckForUpdate\nCurrent VersionName: " + Device::AppVersion() +
                       "\nCurrent VersionCode: 100\nCafeBazaar VersionCode: 101\nUpdate Available: True"));
}

TEST_F(StoreTest, TheManagerTakesTheFirstMyketEntryAndItsLinksCarryThePackage) {
    WriteConfig("MarketplaceManager", R"({"marketplaces": [
        {"type": "Cafebazaar", "marketplaceConfig": {"marketplaceType": "Cafebazaar", "packageName": "bz"}},
        {"type": "Myket", "marketplaceConfig": {"marketplaceType": "Myket", "packageName": "P"},
         "storeConfig": {"showAdsLimitPerDay": 2}},
        {"type": "Myket", "marketplaceConfig": {"marketplaceType": "Myket", "packageName": "second"}}]})");
    MarketplaceManager& manager = *MarketplaceManager::Instance();
    EXPECT_EQ(manager.GetCurrentMarketPlaceData(), nullptr);
    manager.Init();
    ASSERT_NE(manager.GetCurrentMarketPlaceData(), nullptr);
    EXPECT_EQ(manager.GetCurrentMarketPlaceData()->storeConfig.showAdsLimitPerDay, 2);
    EXPECT_EQ(manager.GetCurrentMarketPlaceData()->storeConfig.showForceAdsUnlockLevel, 15);
    EXPECT_EQ(manager.GetCurrentMarketPlaceType(), MarketplaceType::Myket);
    Marketplace* store = manager.GetCurrentMarketplace();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetObject().name, "MyKet");
    store->Rate();
    store->AppPage();
    EXPECT_EQ(Links::TakeOpened(), (std::vector<std::string>{"myket://comment?id=P", "myket://details?id=P"}));
    EXPECT_TRUE(Logged("MyKet - Rate"));
}

// Start-up runs again when the saved game is cleared from the loading scene: the store made the first time is
// kept, and it outlives the next scene change.
TEST_F(StoreTest, ASecondStartUpKeepsTheOneStoreAcrossSceneChanges) {
    WriteConfig("MarketplaceManager", R"({"marketplaces": [
        {"type": "Myket", "marketplaceConfig": {"marketplaceType": "Myket", "packageName": "P"}}]})");
    MarketplaceManager& manager = *MarketplaceManager::Instance();
    manager.Init();
    Marketplace* first = manager.GetCurrentMarketplace();
    ASSERT_NE(first, nullptr);
    manager.Init();
    EXPECT_EQ(manager.GetCurrentMarketplace(), first);
    SceneManager::Instance().Register("Next", [](Scene&) {});
    SceneManager::Instance().Load("Next");
    Frames(2);
    ASSERT_NE(manager.GetCurrentMarketplace(), nullptr);
    EXPECT_EQ(manager.GetCurrentMarketplace(), first);
}

struct InProgress : sdk::DesktopPlayUpdateSdk {
    void GetAppUpdateInfo(std::function<void(const sdk::AppUpdateInfo&)> answer) override {
        sdk::PostToMainThread([answer] {
            answer(
                {true, sdk::AppUpdateErrorCode::NoError, sdk::UpdateAvailability::DeveloperTriggeredUpdateInProgress});
        });
    }
};

// The update service may answer after the check has given up on it (or after the game that asked has shut
// down): the late answer changes nothing, and writes into nothing of the ended check.
TEST_F(StoreTest, AnUpdateAnswerAfterTheCheckGaveUpChangesNothing) {
    struct Late : sdk::DesktopPlayUpdateSdk {
        std::function<void(const sdk::AppUpdateInfo&)> answer;
        void GetAppUpdateInfo(std::function<void(const sdk::AppUpdateInfo&)> later) override {
            answer = std::move(later);
        }
    };
    auto late = std::make_unique<Late>();
    Late& service = *late;
    sdk::PlayUpdate::Use(std::move(late));
    GooglePlay& play = SceneManager::Instance().Active()->CreateObject("GooglePlay").Add<GooglePlay>();
    play.Init(std::make_shared<GooglePlayConfig>());
    auto [calls, result] = Check(play);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result);
    EXPECT_TRUE(Logged("Google Play Update Check Failed: ErrorUnknown"));
    ASSERT_TRUE(service.answer);
    service.answer({true, sdk::AppUpdateErrorCode::NoError, sdk::UpdateAvailability::UpdateAvailable});
    Frames(3);
    EXPECT_FALSE(play.marketUpdateResult);
}

TEST_F(StoreTest, PlayAdaptersReadTheUpdateServiceAndFallBackToTheWebPage) {
    GooglePlay& play = SceneManager::Instance().Active()->CreateObject("GooglePlay").Add<GooglePlay>();
    play.Init(std::make_shared<GooglePlayConfig>());
    EXPECT_EQ(play.GetMarketplaceType(), MarketplaceType::GooglePlay);
    auto [calls, failed] = Check(play);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(Logged("Google Play Update Check Failed: ErrorPlayStoreNotFound"));

    sdk::PlayUpdate::Use(std::make_unique<InProgress>());
    auto [again, result] = Check(play);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->updateAvailable);
    EXPECT_TRUE(play.marketUpdateResult);

    // No app takes the market link (the desktop opener refuses it in this bridge): the web page opens.
    struct NoStoreApp : Installed {
        bool StartActivity(const sdk::Intent&, std::string& error) override {
            error = "none";
            return false;
        }
    };
    sdk::Phone::Use(std::make_unique<NoStoreApp>());
    ZarinPal& zarinpal = SceneManager::Instance().Active()->CreateObject("ZarinPal").Add<ZarinPal>();
    auto config = std::make_shared<ZarinPalConfig>();
    config->packageName = "ignored";
    zarinpal.Init(config);
    zarinpal.Rate();
    EXPECT_EQ(Links::TakeOpened(), std::vector<std::string>{"https://play.google.com/store/apps/details?id=" +
                                                            EscapeURL(Device::AppIdentifier())});
    EXPECT_TRUE(Logged("ZarinPal - Rate"));
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

// The shipped config assets read without a fault, and the store hosts ship empty.
TEST(ShippedServiceConfigs, ReadCleanly) {
    assets::SetFolders({VORN_ASSETS_DIR});
    for (const char* name : {"AnalyticsManager", "AdsManager", "MarketplaceManager", "RegionManager"})
        EXPECT_TRUE(assets::Read(std::string("configs/services/") + name + ".json")) << name;
    std::string error;
    auto stores =
        records::ParseJson<MarketplaceManagerConfig>(*assets::Read("configs/services/MarketplaceManager.json"), &error);
    ASSERT_TRUE(stores) << error;
    auto myket = std::dynamic_pointer_cast<MyKetConfig>(stores->marketplaces.at(0).marketplaceConfig);
    ASSERT_TRUE(myket);
    EXPECT_TRUE(myket->apiHost.empty());
    EXPECT_TRUE(
        records::ParseJson<AnalyticsManagerConfig>(*assets::Read("configs/services/AnalyticsManager.json"), &error))
        << error;
    auto ads = records::ParseJson<AdsManagerConfig>(*assets::Read("configs/services/AdsManager.json"), &error);
    ASSERT_TRUE(ads) << error;
    EXPECT_TRUE(std::dynamic_pointer_cast<TapsellAdsConfig>(ads->adsTypeConfig.at(0).config));
}

}  // namespace
}  // namespace vorn
