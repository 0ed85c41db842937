#include <chrono>
#include <fstream>
#include <thread>

#include "platform/sdk/AppMetricaSdk.h"
#include "platform/sdk/FirebaseAnalyticsSdk.h"
#include "platform/sdk/FirebaseMessagingSdk.h"
#include "platform/sdk/GameAnalyticsSdk.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseAnalytic.h"
#include "services/notifications/FirebaseNotification.h"
#include "unit/services/ServicesFixture.h"

namespace vorn {
namespace {

using nlohmann::json;

// Each entry gives its type twice, on the entry and inside its config. An entry with no config
// makes no back-end, as the config list test below shows.
constexpr const char* allThree = R"({"analyticsTypeConfig": [
    {"type": "AppMetrica", "config": {"type": "AppMetrica", "apiKey": "k"}},
    {"type": "FirebaseAnalytics", "config": {"type": "FirebaseAnalytics"}},
    {"type": "GameAnalytics", "config": {"type": "GameAnalytics", "availableResourceCurrencies": ["Coin"]}}]})";

class AnalyticsTest : public ServicesTest {
  protected:
    // A test of another kind may have sent an event and so made a manager on its own folder and configs: these
    // tests start from none.
    void SetUp() override {
        ServicesTest::SetUp();
        EndAnalytics();
    }
    void TearDown() override {
        // Teardown mirrors setup: the analytics state goes first, while the base fixture that runs
        // frames and holds the data folder is still up.
        EndAnalytics();
        ServicesTest::TearDown();
    }
    // The frame between Destroy and ResetForTests lets work already posted to the main thread run
    // before the static state is cleared, so it does not land in the next test. Resetting the
    // slots also drops a replacement SDK a test has put in.
    void EndAnalytics() {
        AnalyticsManager::Destroy();
        Frame();
        AnalyticsManager::ResetForTests();
        FirebaseNotification::Destroy();
        sdk::AppMetrica::Reset();
        sdk::FirebaseAnalyticsSdkSlot::Reset();
        sdk::GameAnalyticsSdkSlot::Reset();
        sdk::FirebaseMessaging::Reset();
        AnalyticsManager::observer = nullptr;
    }
    // The lines a stand-in wrote, with the bookkeeping calls left out.
    std::vector<json> Lines(const std::string& sdkName, const std::string& call) {
        // The file is read from its start on each call, so results add up over a test: a size
        // counts all matching lines so far and back() is the newest. A missing file gives an empty
        // list, while a broken line makes the parse throw and fails the test.
        std::vector<json> found;
        std::ifstream in(data.Path() / "analytics" / (sdkName + ".jsonl"));
        for (std::string text; std::getline(in, text);) {
            json line = json::parse(text);
            if (line["call"] == call) found.push_back(line);
        }
        return found;
    }
};

TEST_F(AnalyticsTest, OneEventReachesEachBackEndInItsOwnShapeOnceItHasStarted) {
    WriteConfig("AnalyticsManager", allThree);
    AnalyticsManager::Instance()->SendAnalyticEvent("Level", "12", "Win");
    // Firebase answers its dependency check later, so the very first event misses it.
    EXPECT_TRUE(Lines("firebase", "LogEvent").empty());
    // AppMetrica takes the first part as the name and the other two as a key and value. That
    // object is stored as text inside the line, so it has to be parsed a second time.
    auto metrica = Lines("appmetrica", "ReportEvent");
    ASSERT_EQ(metrica.size(), 1u);
    EXPECT_EQ(metrica[0]["name"], "Level");
    EXPECT_EQ(json::parse(metrica[0]["json"].get<std::string>()), json({{"12", "Win"}}));
    auto design = Lines("gameanalytics", "NewDesignEvent");
    ASSERT_EQ(design.size(), 1u);
    EXPECT_EQ(design[0]["eventId"], "Level:12:Win");

    Frame();
    EXPECT_TRUE(FirebaseNotification::Exists() && FirebaseNotification::Instance().IsSubscribed());
    AnalyticsManager::Instance()->SendAnalyticEvent("IslandQuest", "Lose", std::int32_t{2});
    // One line after two sends: the event sent before the answer was dropped, not kept for later.
    // The integer 2 stays an int here, becomes the text "2" for AppMetrica and the number 2.0 for
    // GameAnalytics.
    auto firebase = Lines("firebase", "LogEvent");
    ASSERT_EQ(firebase.size(), 1u);
    EXPECT_EQ(firebase[0]["parameters"], json::parse(R"([{"name": "Lose", "value": 2, "type": "int"}])"));
    metrica = Lines("appmetrica", "ReportEvent");
    EXPECT_EQ(json::parse(metrica.back()["json"].get<std::string>()), json({{"Lose", "2"}}));
    design = Lines("gameanalytics", "NewDesignEvent");
    EXPECT_EQ(design.back()["eventId"], "IslandQuest:Lose");
    EXPECT_EQ(design.back()["value"], 2.0);
    EXPECT_TRUE(Logged("Game Analytics Event: Send Design Event : IslandQuest:Lose : 2"));

    // A quotation mark and a backslash still make a valid object; a name array joins per back-end.
    AnalyticsManager::Instance()->SendAnalyticEvent("Rate", "Say", "a \"good\" \\ game");
    EXPECT_EQ(json::parse(Lines("appmetrica", "ReportEvent").back()["json"].get<std::string>()),
              json({{"Say", "a \"good\" \\ game"}}));
    // For A, B, C with 1.5, AppMetrica joins all but the last name and uses C as the key, Firebase
    // joins all three with underscores and records the value as the int 1, and GameAnalytics joins
    // them with colons.
    AnalyticsManager::Instance()->SendAnalyticEvent(std::vector<std::string>{"A", "B", "C"}, 1.5f);
    metrica = Lines("appmetrica", "ReportEvent");
    EXPECT_EQ(metrica.back()["name"], "A_B");
    EXPECT_EQ(json::parse(metrica.back()["json"].get<std::string>()), json({{"C", "1.5"}}));
    firebase = Lines("firebase", "LogEvent");
    EXPECT_EQ(firebase.back()["name"], "A_B_C");
    EXPECT_EQ(firebase.back()["parameters"], json::parse(R"([{"name": "_", "value": 1, "type": "int"}])"));
    EXPECT_EQ(Lines("gameanalytics", "NewDesignEvent").back()["eventId"], "A:B:C");
}

TEST_F(AnalyticsTest, TheConfigListDecidesWhoIsMadeAndWhoIsReached) {
    // A missing config fails its entry with a warning; a doubled type makes two, and sends reach the first twice.
    WriteConfig("AnalyticsManager", R"({"analyticsTypeConfig": [
        {"type": "AppMetrica"},
        {"type": "GameAnalytics", "config": {"type": "GameAnalytics"}},
        {"type": "GameAnalytics", "config": {"type": "GameAnalytics"}}]})");
    AnalyticsManager& manager = *AnalyticsManager::Instance();
    ASSERT_EQ(manager.analytics.size(), 2u);
    EXPECT_EQ(manager.GetAnalytic(AnalyticType::AppMetrica), nullptr);
    EXPECT_EQ(warnings.size(), 1u);
    manager.SendAnalyticEvent("Heart", "Buy", "1Heart");
    EXPECT_EQ(Lines("gameanalytics", "NewDesignEvent").size(), 2u);
    EXPECT_EQ(Count("Game Analytics Event: Send Design Event : Heart : Buy : 1Heart"), 2);

    // Only AppMetrica named: nobody configured; an explicitly empty list on the name-array send: nobody.
    manager.SendAnalyticEvent("Heart", "Buy", "2Heart", std::vector{AnalyticType::AppMetrica});
    manager.SendAnalyticEvent(std::vector<std::string>{"X"}, std::vector<AnalyticType>{});
    // A resource flow of nothing is not sent, unless it carries custom fields.
    manager.SendResourceEvent(ResourceFlowType::Source, "Coin", 0, "id", "Reward");
    // Still the two lines from the first send, so neither of the filtered sends added one.
    EXPECT_EQ(Lines("gameanalytics", "NewDesignEvent").size(), 2u);
    EXPECT_TRUE(Lines("gameanalytics", "NewResourceEvent").empty());
    manager.SendResourceEvent(ResourceFlowType::Sink, "Coin", 0, "Reward", "id", json{{"k", 1}}, false);
    EXPECT_EQ(Lines("gameanalytics", "NewResourceEvent").size(), 2u);
}

TEST_F(AnalyticsTest, AnEmptyListOrNoAssetSendsNothing) {
    AnalyticsManager::Instance()->SendAnalyticEvent("Level", "1", "Win");
    EXPECT_TRUE(AnalyticsManager::Instance()->analytics.empty());
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "analytics"));
}

// A Firebase whose dependencies cannot be resolved: it never sends, and the push hook never starts.
struct MissingFirebase : sdk::DesktopFirebaseAnalyticsSdk {
    void CheckAndFixDependencies(std::function<void(sdk::FirebaseDependencyStatus)> answer) override {
        // The answer is posted, not called at once, so it arrives on a later frame. It is captured
        // by copy because the parameter is gone by then.
        sdk::PostToMainThread([answer] { answer(sdk::FirebaseDependencyStatus::UnavailableMissingDependency); });
    }
};

TEST_F(AnalyticsTest, AnUnavailableFirebaseStaysSilentAndTheOthersGoOn) {
    // This has to come after SetUp, which resets the slot, and before the manager is made.
    sdk::FirebaseAnalyticsSdkSlot::Use(std::make_unique<MissingFirebase>());
    WriteConfig("AnalyticsManager", allThree);
    AnalyticsManager::Instance();
    Frames(2);
    EXPECT_TRUE(Logged("Could Not Resolve All Firebase Dependencies: UnavailableMissingDependency"));
    // The answer has been handled by now, so Firebase's silence comes from its status and not from
    // an early send.
    AnalyticsManager::Instance()->SendAnalyticEvent("Level", "3", "Lose");
    EXPECT_TRUE(Lines("firebase", "LogEvent").empty());
    EXPECT_FALSE(FirebaseNotification::Exists());
    EXPECT_EQ(Lines("appmetrica", "ReportEvent").size(), 1u);
    EXPECT_EQ(Lines("gameanalytics", "NewDesignEvent").size(), 1u);
}

TEST_F(AnalyticsTest, ProgressionResourceAndBusinessEventsKeepEachBackEndsForm) {
    WriteConfig("AnalyticsManager", allThree);
    AnalyticsManager& manager = *AnalyticsManager::Instance();
    // Firebase must have started before the sends: without its lines, back() below would be called
    // on an empty vector.
    Frame();
    // The array form joins the names with underscores. Firebase adds status and score, AppMetrica
    // keeps only the score as the value, and GameAnalytics gets one joined name instead of two
    // levels.
    manager.SendProgressionEvent(ProgressionStatus::Complete, std::vector<std::string>{"World1", "Level3"}, 120);
    EXPECT_EQ(Lines("firebase", "LogEvent").back()["name"], "World1_Level3_Complete_120");
    EXPECT_EQ(json::parse(Lines("appmetrica", "ReportEvent").back()["json"].get<std::string>()),
              json({{"World1_Level3", "120"}}));
    EXPECT_EQ(Lines("gameanalytics", "NewProgressionEvent").back()["progression"], json({"World1_Level3"}));

    manager.SendProgressionEvent(ProgressionStatus::Start, "W", "L", "S", 5);
    EXPECT_EQ(Lines("firebase", "LogEvent").back()["name"], "Start:W:L:S:5");
    // Compared as text, so the order of the keys is checked too.
    EXPECT_EQ(Lines("appmetrica", "ReportEvent").back()["json"],
              R"({"Progression1":"W","Progression2":"L","Progression3":"S","Score":"5"})");

    // Resource: id before type at the manager, type before id at the back-ends.
    manager.SendResourceEvent(ResourceFlowType::Sink, "Coin", 2.5f, "theId", "theType");
    EXPECT_EQ(Lines("appmetrica", "ReportEvent").back()["json"],
              R"({"Status":"Sink","ItemType":"theType","ItemId":"theId","Amount":"2.5","Currency":"Coin"})");
    EXPECT_EQ(Lines("firebase", "LogEvent").back()["name"], "Sink_Coin_2.5_theType_theId");

    manager.SendAnalyticBusinessEvent("Myket", "Pack", "pack1", 3, "IRR");
    auto order = Lines("appmetrica", "ReportECommerce").back();
    // The call passes no order id, so only the length of the recorded one can be checked.
    EXPECT_EQ(order["order"].get<std::string>().size(), 36u);
    // Micros are millionths of a unit: 3 becomes 3 x 1,000,000, while GameAnalytics below gets the
    // plain 3.
    EXPECT_EQ(order["items"][0]["actualPrice"]["micros"], 3'000'000);
    EXPECT_EQ(Lines("appmetrica", "ReportRevenue").back()["payload"], R"({"ItemType":"Pack","MarketType":"Myket"})");
    EXPECT_TRUE(Logged("AppMetrica Analytics Event: Send Revenue Event : Myket : Pack : pack1 : 3 : IRR"));
    auto business = Lines("gameanalytics", "NewBusinessEvent").back();
    EXPECT_EQ(business["cartType"], "Myket");
    EXPECT_EQ(business["amount"], 3);
}

TEST_F(AnalyticsTest, TheInstanceIdArrivesFromAnotherThreadWhole) {
    WriteConfig("AnalyticsManager", allThree);
    AnalyticsManager::Instance();
    Frame();
    auto* firebase =
        static_cast<FirebaseAnalytic*>(AnalyticsManager::Instance()->GetAnalytic(AnalyticType::FirebaseAnalytics));
    // A null pointer stays null through the cast, so checking afterwards is enough.
    ASSERT_NE(firebase, nullptr);
    auto task = firebase->DisplayAnalyticsInstanceId();
    ASSERT_TRUE(task);
    std::string id = task->get();
    EXPECT_EQ(id.size(), 32u);
    Frame();
    EXPECT_TRUE(Logged("Firebase Event: App Instance ID: " + id));
    // The id asked for at start-up comes on a thread of its own, which may end after this one: until it
    // does the id is not known yet, and once it is, it is whole.
    std::string published;
    // The id is read before the clock is checked, then again about every millisecond for up to
    // five seconds. If it never comes, published stays empty and the comparison fails instead of
    // the test hanging.
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         (published = firebase->GetAppInstanceId()).empty() && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(published, id);
}

TEST_F(AnalyticsTest, TheStandInFileStaysWithinItsLimit) {
    sdk::AnalyticsFile file("limit", 1000);
    // Each line takes at least 28 characters, so a hundred come to well over 2000 bytes, more than
    // two files of 1000 can hold: older lines have to be dropped.
    for (int i = 0; i < 100; ++i) file.Append({{"call", "ReportEvent"}, {"n", i}});
    EXPECT_LE(std::filesystem::file_size(file.Path()), 1000u);
    // file_size throws when the file does not exist, so this also proves that the old file was
    // made.
    EXPECT_LE(std::filesystem::file_size(file.OldPath()), 1000u);
    std::ifstream in(file.Path());
    std::string last, line;
    while (std::getline(in, line)) last = line;
    // The newest entry must be the last line of the current file, whatever was dropped before it.
    EXPECT_EQ(json::parse(last)["n"], 99);
}

}  // namespace
}  // namespace vorn
