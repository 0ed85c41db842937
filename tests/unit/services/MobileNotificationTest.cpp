#include <set>

#include "engine/async/Scheduler.h"
#include "platform/Random.h"
#include "platform/sdk/AndroidNotificationsSdk.h"
#include "services/notifications/AndroidMobileNotification.h"
#include "unit/services/ServicesFixture.h"

namespace vorn {
namespace {

class MobileNotificationTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        MobileNotification::OnApplicationLoaded();
    }
    void TearDown() override {
        MobileNotification::SetInstance(nullptr);
        sdk::AndroidNotifications::Reset();
        ServicesTest::TearDown();
    }
    static MobileNotification& Service() { return *MobileNotification::Instance(); }
    static sdk::DesktopAndroidNotificationsSdk& Centre() {
        return static_cast<sdk::DesktopAndroidNotificationsSdk&>(sdk::AndroidNotifications::Get());
    }
    static DateTime At(int hour, int minute) { return *DateTime::FromLocal(2027, 3, 21, hour, minute, 0, 210); }
    void Call(const std::string& type, const DateTime& time, const std::vector<std::string>& texts,
              const std::string& data = "", const std::string& addedTypeId = "") {
        Service().CallNotification(type, time, texts, "icon_big", data, addedTypeId);
    }
};

TEST_F(MobileNotificationTest, InitAsksForPermissionStartsTheCentreAndCancelsWhatWasScheduled) {
    Call("Daily", At(9, 0), {"Title", "Body"});
    ASSERT_EQ(Centre().Scheduled().size(), 1u);
    size_t waiting = Scheduler::Instance().WaitingCount();
    Service().Init();
    EXPECT_TRUE(Centre().Initialized());
    EXPECT_TRUE(Centre().Scheduled().empty());
    EXPECT_EQ(Centre().PermissionRequests(), 1);
    auto init = std::find(logged.begin(), logged.end(), "MobileNotification - Init");
    ASSERT_NE(init, logged.end());
    EXPECT_NE(std::find(init, logged.end(), "AndroidMobileNotification - Init"), logged.end()) << "in this order";
    // The permission wait goes on a frame at a time until the stand-in has answered, then ends.
    EXPECT_EQ(Scheduler::Instance().WaitingCount(), waiting + 1);
    Frames(3);
    EXPECT_EQ(Scheduler::Instance().WaitingCount(), waiting);
}

TEST_F(MobileNotificationTest, TheFireTimeChoosesTheChannelAndTheNotificationCarriesItsFixedSettings) {
    struct Case {
        int hour, minute;
        sdk::NotificationImportance importance;
        bool vibration;
    };
    for (const Case& c :
         {Case{7, 59, sdk::NotificationImportance::Low, false}, Case{8, 0, sdk::NotificationImportance::Default, true},
          Case{0, 0, sdk::NotificationImportance::Low, false},
          Case{23, 59, sdk::NotificationImportance::Default, true}}) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        std::string type = "Hour" + std::to_string(c.hour);
        Call(type, At(c.hour, c.minute), {"Title", "Body"}, "", "-x");
        const sdk::NotificationChannel* channel = Centre().Channel(type + "-x");
        ASSERT_NE(channel, nullptr);
        EXPECT_EQ(channel->name, type);
        EXPECT_EQ(channel->description, "AndroidNotification");
        EXPECT_EQ(channel->importance, c.importance);
        EXPECT_EQ(channel->enableVibration, c.vibration);
        const auto& sent = Centre().Scheduled().back();
        EXPECT_EQ(sent.channelId, type + "-x");
        EXPECT_EQ(sent.notification.title, "Title");
        EXPECT_EQ(sent.notification.text, "Body");
        EXPECT_EQ(sent.notification.smallIcon, "iconsmall");
        EXPECT_EQ(sent.notification.largeIcon, "icon_big");
        EXPECT_EQ(sent.notification.intentData, "OpenApp");
        EXPECT_EQ(sent.notification.fireTime, At(c.hour, c.minute));
    }
    EXPECT_EQ(Count("MobileNotification - CallNotification"), 4);
}

TEST_F(MobileNotificationTest, TheBodyIsOneOfTheTextsAfterTheTitleWithEveryPlaceholderFilled) {
    struct Case {
        std::vector<std::string> texts;
        std::string data;
        std::set<std::string> bodies;
    };
    for (const Case& c : {
             Case{{"T", "Only {data}"}, "7", {"Only 7"}},
             Case{{"T", "No placeholder"}, "7", {"No placeholder"}},
             Case{{"T", "{data} and {data}"}, "x{data}", {"x{data} and x{data}"}},
             Case{{"T", "A {data}", "B", "C"}, "1", {"A 1", "B", "C"}},
         }) {
        SCOPED_TRACE(c.texts[1]);
        GameRandom().Seed(5);
        std::set<std::string> seen;
        for (int i = 0; i < 60; ++i) {
            Call("Event", At(12, 0), c.texts, c.data);
            seen.insert(Centre().Scheduled().back().notification.text);
            EXPECT_EQ(Centre().Scheduled().back().notification.title, "T");
        }
        EXPECT_EQ(seen, c.bodies) << "every body text is drawn, and never the title";
    }
}

TEST_F(MobileNotificationTest, ChannelsAreSharedByTypeAndAddedIdAndAListWithoutABodySchedulesNothing) {
    Call("Gift", At(10, 0), {"T", "B"}, "", "1");
    Call("Gift", At(11, 0), {"T", "B"}, "", "1");
    Call("Gift", At(12, 0), {"T", "B"}, "", "2");
    ASSERT_EQ(Centre().Channels().size(), 2u);
    EXPECT_EQ(Centre().Channels()[0].id, "Gift1");
    EXPECT_EQ(Centre().Channels()[1].id, "Gift2");
    EXPECT_EQ(Centre().Scheduled().size(), 3u);

    for (const std::vector<std::string>& texts : {std::vector<std::string>{}, std::vector<std::string>{"T"}})
        Call("Gift", At(12, 0), texts);
    EXPECT_EQ(Centre().Scheduled().size(), 3u);
    EXPECT_EQ(warnings.size(), 2u);
}

}  // namespace
}  // namespace vorn
