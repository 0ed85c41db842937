/*
 * Checks the life of the two singleton kinds and of the event bus: creation, a second instance,
 * quitting, and listeners that leave or die. Each test starts in an empty scene and, where
 * messages matter, captures log lines to count them. Destroyed objects are followed by a
 * SceneManager Advance, so that the destruction has taken effect before the result is checked.
 * Managers and bus are process-wide state, which TearDown clears for the next test.
 */
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/Singleton.h"

namespace vorn {
namespace {

// At namespace scope, so the sink needs no capture. One list serves every LogCapture, and each new
// one empties it.
std::vector<std::string> logged;

struct LogCapture {
    int sink = log::AddSink([](log::Level, std::string_view line) { logged.emplace_back(line); });
    LogCapture() { logged.clear(); }
    ~LogCapture() { log::RemoveSink(sink); }
    // Counts lines equal to the whole text, not lines that merely contain it.
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(logged.begin(), logged.end(), line));
    }
};

struct RegionManager : MonoSingleton<RegionManager> {
    int creates = 0, destroys = 0;
    void OnCreateSingleton() override { ++creates; }
    void OnDestroySingleton() override { ++destroys; }
};

struct Plain : Singleton<Plain> {
    int value = 0;
};

class SingletonTest : public testing::Test {
  protected:
    void SetUp() override {
        SceneManager::Instance().Register("S", [](Scene&) {});
        SceneManager::Instance().Load("S");
    }
    void TearDown() override {
        SceneManager::Instance().Reset();
        // The quitting test leaves Instance() null, and that must not carry over to the next test.
        RegionManager::ResetForTests();
        EventManager::ClearAll();
    }
};

TEST_F(SingletonTest, APlacedManagerIsFoundAndASecondOneOnlyTakesItsName) {
    LogCapture capture;
    Object& placed = SceneManager::Instance().Active()->CreateObject("Placed");
    RegionManager& first = placed.Add<RegionManager>();
    EXPECT_EQ(RegionManager::Instance(), &first);
    EXPECT_EQ(first.creates, 1);
    EXPECT_TRUE(placed.IsKeptAcrossScenes());
    EXPECT_EQ(capture.Count("MonoSingleton RegionManager Created Right Now"), 1);

    Object& again = SceneManager::Instance().Active()->CreateObject("Again");
    again.Add<RegionManager>();
    EXPECT_EQ(RegionManager::Instance(), &first);
    EXPECT_EQ(again.name, "Placed");
    Destroy(again);
    SceneManager::Instance().Advance();
    EXPECT_EQ(first.destroys, 0);
    EXPECT_EQ(RegionManager::Instance(), &first) << "the second one's end leaves the instance alone";
}

TEST_F(SingletonTest, ABareManagerIsMadeAndQuittingEndsItOnce) {
    LogCapture capture;
    // Nothing was placed, so this lookup itself makes an object, named after the type.
    RegionManager* made = RegionManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetObject().name, "RegionManager");
    EXPECT_EQ(made->creates, 1);
    made->OnApplicationQuit();
    EXPECT_EQ(made->destroys, 1);
    // After quitting, a lookup returns null and logs a line instead of making another manager.
    EXPECT_EQ(RegionManager::Instance(), nullptr);
    EXPECT_EQ(capture.Count("MonoSingleton RegionManager Already Destroyed"), 1);
    RegionManager::Destroy();
    SceneManager::Instance().Advance();
}

TEST_F(SingletonTest, APlainSingletonStartsAfreshAfterDestroy) {
    Plain::Instance().value = 5;
    Plain::Destroy();
    EXPECT_EQ(Plain::Instance().value, 0);
}

struct Listener : Component {
    std::vector<int> heard;
    // An empty payload is recorded as -1; a payload of another type than int would make any_cast
    // throw.
    void Hear(const EventPayload& payload) { heard.push_back(payload.has_value() ? std::any_cast<int>(payload) : -1); }
    void HearAndLeave(const EventPayload&) {
        heard.push_back(99);
        // Removes itself while the bus is still delivering the event.
        EventManager::Instance().RemoveGlobalEvent("E", *this, &Listener::HearAndLeave);
    }
};

TEST_F(SingletonTest, TheEventBusDeliversInOrderAndForgetsTheDead) {
    LogCapture capture;
    EventManager& bus = EventManager::Instance();
    bus.SendGlobalEvent("Nobody");
    EXPECT_EQ(capture.Count("EventManager SendGlobalEvent - Event Name Is: Nobody"), 1);

    Object& o = SceneManager::Instance().Active()->CreateObject("L");
    Listener& a = o.Add<Listener>();
    bus.RegisterGlobalEvent("E", a, &Listener::Hear);
    bus.RegisterGlobalEvent("E", a, &Listener::Hear);
    bus.RegisterGlobalEvent("E", a, &Listener::HearAndLeave);
    // Hear is registered twice and so runs twice: 7, 7, then 99 from the listener that leaves. The
    // second send finds only the two Hears and, with no payload, adds -1, -1.
    bus.SendGlobalEvent("E", 7);
    bus.SendGlobalEvent("E");
    EXPECT_EQ(a.heard, (std::vector<int>{7, 7, 99, -1, -1}));

    // One removal drops both registrations of Hear, and the event name stays known with no
    // listeners.
    bus.RemoveGlobalEvent("E", a, &Listener::Hear);
    EXPECT_TRUE(bus.HasEvent("E"));
    EXPECT_EQ(bus.ListenerCount("E"), 0u);

    bus.RegisterGlobalEvent("E", a, &Listener::Hear);
    Destroy(o);
    SceneManager::Instance().Advance();
    bus.SendGlobalEvent("E", 1);  // the listener died with its component: nothing to call
    EXPECT_EQ(bus.ListenerCount("E"), 0u);
}

}  // namespace
}  // namespace vorn
