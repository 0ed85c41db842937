// The menu's rules that can be told apart without a screen: the infinity draw, the start-up order, the
// season emblem, the support mail's escaping, the sound switch, and the collect pop-up's full grant.
#include "meta/infinity/InfinityDraw.h"
#include "meta/menu/IconController.h"
#include "meta/menu/MenuController.h"
#include "meta/rewards/CollectPackRewardComponent.h"
#include "meta/settings/SendMail.h"
#include "meta/settings/SettingController.h"
#include "platform/Random.h"
#include "unit/meta/MetaFixture.h"

namespace vorn::meta_test {
namespace {

// `count` levels numbered from 1; `hard` marks which are not easy.
Levels MakeLevels(int count, bool (*hard)(int)) {
    Levels levels;
    for (int n = 1; n <= count; ++n) {
        auto level = std::make_shared<Level>();
        level->levelNumber = n;
        level->levelDifficulty = hard(n) ? LevelDifficulty::Hard : LevelDifficulty::Easy;
        // Level n sits at index n - 1, so index 20 holds level 21; with even levels hard, 22 is
        // the first hard one past the first twenty.
        levels.levels.push_back({n, level});
    }
    return levels;
}

// The result is random, so each rule is checked as a set of permitted levels over many draws, not
// as one exact value.
TEST(InfinityDrawRule, ReplaysAPassedLevelBeyondTheFirstTwentyAndFallsBackInsteadOfSpinning) {
    Random random(3);
    Levels levels = MakeLevels(30, [](int n) { return n % 2 == 0; });  // hard: 22, 24, ..., 30 past index 20
    // At level 29 the passed hard levels past the first twenty are 22, 24, 26 and 28. Taking out
    // the two played leaves 26 and 28; level 30 is hard but not yet passed.
    std::vector<int> played = {22, 24};
    for (int i = 0; i < 200; ++i) {
        int drawn = InfinityDraw::Draw(levels, played, 29, random);
        EXPECT_TRUE(drawn == 26 || drawn == 28) << drawn << ": fresh, hard, past the first twenty and passed at 29";
    }
    // Now every qualifying level has been played, so the draw must give up freshness but still
    // keep to hard, passed levels.
    played = {22, 24, 26, 28};
    for (int i = 0; i < 50; ++i) {
        int drawn = InfinityDraw::Draw(levels, played, 29, random);
        EXPECT_TRUE(drawn >= 22 && drawn <= 28 && drawn % 2 == 0) << drawn << ": with none fresh, a recent one";
    }
    Levels few = MakeLevels(11, [](int) { return true; });  // the whole list lies in the first twenty
    for (int i = 0; i < 50; ++i) {
        int drawn = InfinityDraw::Draw(few, {}, 6, random);
        EXPECT_TRUE(drawn >= 1 && drawn <= 5) << drawn << ": with none qualifying, any passed level";
    }
    for (int i = 0; i < 50; ++i)
        EXPECT_LE(InfinityDraw::Draw(levels, {}, 400, random), 30) << "past the last level every level is passed";
    // 0 is no level's number, as numbering starts at 1; it stands for "nothing to draw", both at
    // level 1 and with an empty list.
    EXPECT_EQ(InfinityDraw::Draw(levels, {}, 1, random), 0) << "nothing passed yet";
    EXPECT_EQ(InfinityDraw::Draw(Levels{}, {}, 29, random), 0);
}

TEST(MenuStartUp, TheFirstRowWithItsFlagSetAndItsTestTrueIsChosenAndClearedFlagsSkipTheirTests) {
    bool flags[3] = {false, true, true};
    int evaluated[3] = {0, 0, 0};
    // Each row points at its flag, so a later change to the array reaches rows already built. The
    // index and result are captured by value because the test runs after this helper has returned.
    auto row = [&](int i, bool result) {
        return MenuController::StartUpRow{&flags[i], [&evaluated, i, result] { return ++evaluated[i], result; }, [] {}};
    };
    std::vector<MenuController::StartUpRow> rows = {row(0, true), row(1, false), row(2, true)};
    EXPECT_EQ(MenuController::ChooseStartUpRow(rows), 2);
    EXPECT_EQ(evaluated[0], 0) << "a cleared flag's test is never run (its expiry update saves)";
    EXPECT_EQ(evaluated[1], 1);
    // Row 1 is tested again and fails again, row 2 is now skipped, so no row is left and the
    // answer is -1.
    flags[2] = false;
    EXPECT_EQ(MenuController::ChooseStartUpRow(rows), -1);
    EXPECT_EQ(evaluated[2], 1) << "nor after its pop-up was shown";
}

class SeasonEmblem : public MetaTest {
  protected:
    Object object{"Emblem"};
    // Each call adds another component to the same object, so a test calls this once and keeps the
    // reference, which lives as long as the fixture's object.
    IconController& Emblem() {
        IconController& icon = object.Add<IconController>();
        for (int i = 0; i < 4; ++i) icon.seasons.push_back({static_cast<Season>(i), nullptr, nullptr});
        icon.SetCurrentSeason();
        return icon;
    }
};

TEST_F(SeasonEmblem, SevenHundredTwentyDegreesChangeTheSeasonEachWayAndAFlickRunsDown) {
    Start();
    IconController& icon = Emblem();
    for (int i = 0; i < 8; ++i) icon.Rotate(90);
    EXPECT_EQ(icon.currentSeason.type, Season::Summer);
    // 16 turns of -90 make -1440 degrees, two seasons back: Summer to Spring, then Spring to
    // Winter, wrapping round the year.
    for (int i = 0; i < 16; ++i) icon.Rotate(-90);
    EXPECT_EQ(icon.currentSeason.type, Season::Winter) << "from Summer back past Spring";

    icon.Drag(-2, 1);  // slow: 1 degree a second, 5 after the multiplier
    icon.EndDrag();
    EXPECT_TRUE(icon.isInertia);
    icon.Drag(0.4f, 1);  // 0.2 degrees a second toward negative turning: 1 after the multiplier
    icon.EndDrag();
    EXPECT_FALSE(icon.isInertia) << "too slow for a flick: straight back to idle turning";
    EXPECT_FLOAT_EQ(icon.inertiaVelocity, -3);
    // -100 in 0.01 s is 10000 a second; halved and multiplied by 5 as above it would be 25000, far
    // over the cap of 200. A negative drag gives a positive velocity.
    icon.Drag(-100, 0.01f);  // very fast
    icon.EndDrag();
    EXPECT_FLOAT_EQ(icon.inertiaVelocity, 200) << "capped";
    icon.Step(0.5f);
    EXPECT_FLOAT_EQ(icon.inertiaVelocity, 100) << "runs down at 200 degrees a second per second";
}

TEST(SupportMail, BlanksBecomePercentTwentyAndAPlusStaysEscaped) {
    // In a mailto link a plus stands for itself, so a blank written as "+" would show up as a plus
    // in the mail.
    EXPECT_EQ(SendMail::MyEscapeURL("a b+c"), "a%20b%2Bc");
    std::string report = SendMail::DeviceReport("Sara");
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // report's prefix.
    EXPECT_EQ(report.rfind("\r\n \r\n", 0), 0u);
    EXPECT_NE(report.find("PlayerName: Sara \r\n Version: "), std::string::npos);
    EXPECT_EQ(SendMail::Link("help@vorn.ir", "S", "B"), "mailto:help@vorn.ir?subject=S&body=B");
}

// Since off is stored above zero, a check for "greater than zero" would read a muted game as on.
TEST(SoundSwitch, OnlyFullVolumeCountsAsOn) {
    EXPECT_TRUE(SettingController::IsSoundOn(1));
    EXPECT_FALSE(SettingController::IsSoundOn(0.01f)) << "sound off is saved as 0.01 and stays off";
    EXPECT_FALSE(SettingController::IsSoundOn(0.999f));
}

class CollectPopUp : public MetaTest {};

TEST_F(CollectPopUp, EveryCardShownIsGrantedOnceEvenWhenTwoListsShareAKind) {
    Start();
    UserManager& user = User();
    // Amounts are compared with this starting balance, so the test doesn't depend on what a new
    // player is given.
    const int coins = user.GetCurrencyAmount(CurrencyType::Coin);
    Object object("Collect");
    CollectPackRewardComponent& collect = object.Add<CollectPackRewardComponent>();
    // Two claims merged into one pop-up: two coin cards, and hearts both as a count and as time.
    collect.rewards = {Value(RewardType::Coin, 100), Value(RewardType::Heart, 1)};
    collect.rewards.push_back(Value(RewardType::Coin, 50));
    collect.rewards.push_back(Value(RewardType::Heart, 1, HeartRewardType::Hour));
    // The grant must walk the whole list card by card: looking up one card per kind would pay 100
    // coins instead of 150, or miss the hour of hearts. Emptying the list afterwards leaves the
    // second call nothing to pay.
    collect.Collect();
    EXPECT_EQ(user.GetCurrencyAmount(CurrencyType::Coin), coins + 150) << "both coin cards";
    EXPECT_TRUE(user.IsHeartInfinity().first);
    EXPECT_TRUE(collect.rewards.empty());
    collect.Collect();
    EXPECT_EQ(user.GetCurrencyAmount(CurrencyType::Coin), coins + 150) << "once";
}

}  // namespace
}  // namespace vorn::meta_test
