// The ancient climb: rival draws, the player's wins, the stage-lost test, the resets and the start reward.
#include <set>

#include "unit/meta/MetaFixture.h"

namespace vorn::meta_test {
namespace {

class AncientClimbTest : public MetaTest {
  protected:
    // Unlocked at level 100, no window yet.
    void SetUp() override {
        MetaTest::SetUp();
        Start(100);
        User().UnlockAncientClimb();
    }
};

// The rows sit on both sides of the two thresholds, 40 and 50. With goal 5 a draw of 39 gives 3
// wins, 40 gives 4 and 50 gives 5, and a larger draw such as 199 still gives no more than the
// goal. The rows with goals 1 and 10 show that the result is counted back from the goal: one below
// it is 0 for a draw of 49 and 9 for a draw of 45.
TEST(AncientClimbRivals, WinCountFollowsTheDraw) {
    struct Case {
        int draw;
        int goal;
        int wins;
    };
    for (Case c : {Case{30, 5, 3}, Case{39, 5, 3}, Case{40, 5, 4}, Case{49, 5, 4}, Case{50, 5, 5}, Case{199, 5, 5},
                   Case{49, 1, 0}, Case{50, 1, 1}, Case{45, 10, 9}})
        EXPECT_EQ(AncientClimb::RivalWinCount(c.draw, c.goal), c.wins) << c.draw << " of goal " << c.goal;
}

// Rivals are drawn at random, so each stage is raced forty times and the checks are ranges that
// must hold for every draw, not exact values.
TEST_F(AncientClimbTest, RivalsGetNamesAvatarsAndWinTimesWithinTheStageSpan) {
    struct Case {
        AncientStage stage;
        int spanMinutes;
    };
    for (Case c : {Case{AncientStage::Stage1, 60}, Case{AncientStage::Stage2, 90}, Case{AncientStage::Stage3, 120}}) {
        std::set<std::size_t> counts;
        for (int race = 0; race < 40; ++race) {
            // The reset has to come first: a start while a race runs is ignored, so without it the
            // later rounds would keep looking at the first race's rivals.
            User().ResetAncientStageState();
            User().SaveAncientClimbStartedStage(c.stage);
            DateTime start = DateTime::Now();
            std::vector<AncientClimbPlayer> rivals = User().GetAncientClimbPlayers();
            ASSERT_EQ(rivals.size(), 4u);  // five racers, the player included
            for (const AncientClimbPlayer& rival : rivals) {
                EXPECT_TRUE(rival.userName == "Sara" || rival.userName == "Omid" || rival.userName == "Nima");
                EXPECT_TRUE(rival.avatarId >= 1 && rival.avatarId <= 3);
                // The win times are planned at the start, but the win level recorded for a rival
                // still begins at zero.
                EXPECT_EQ(rival.winLevel, 0);
                counts.insert(rival.winLevelTimes.size());
                EXPECT_TRUE(std::is_sorted(rival.winLevelTimes.begin(), rival.winLevelTimes.end()));
                for (const DateTime& time : rival.winLevelTimes) {
                    // Times are measured from the start of the race and keep one minute clear at
                    // both ends, so Stage1 with its 60 minutes allows 1 to 59.
                    double minutes = time.SecondsSince(start) / 60.0;
                    EXPECT_GE(minutes, 1.0);
                    EXPECT_LE(minutes, c.spanMinutes - 1.0);
                }
            }
        }
        EXPECT_TRUE(counts.count(5));  // most rivals finish
        // With a goal of five, a rival falls at most two wins short, in line with the lowest
        // result of the draw table above.
        for (std::size_t count : counts) EXPECT_TRUE(count >= 3 && count <= 5) << count;
    }
}

TEST_F(AncientClimbTest, StartingWhileARaceRunsDrawsNothingNew) {
    User().SaveAncientClimbStartedStage(AncientStage::Stage1);
    // Comparing the whole stored state also catches a fresh draw of rivals, which a check of the
    // stage alone would miss.
    std::string before = Stored();
    User().SaveAncientClimbStartedStage(AncientStage::Stage2);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(User().GetAncientClimbStartedStage(), AncientStage::Stage1);
}

TEST_F(AncientClimbTest, PlayerWinsCountOnlyWhileActiveAndStopAtTheGoal) {
    User().SaveAncientClimbWinLevel();  // no race yet
    EXPECT_EQ(User().GetAncientClimbWinLevel(), 0);
    User().SaveAncientClimbStartedStage(AncientStage::Stage1);
    // Six wins against a goal of five: the sixth must be dropped, not counted past the goal.
    for (int win = 0; win < 6; ++win) User().SaveAncientClimbWinLevel();
    EXPECT_EQ(User().GetAncientClimbWinLevel(), 5);

    // Level 99 is one below the level the climb needs. The win level is put back to 2 because at 5
    // the goal itself would already stop further wins, and the level guard would go untested.
    Edit([](UserData& data) {
        data.ancientClimbData.winLevel = 2;
        data.privateData.level = 99;
    });
    User().SaveAncientClimbWinLevel();
    // A rival's recorded win level goes through the same guard as the player's, so neither write
    // may land.
    User().SaveAncientClimbPlayerWinLevel(0, 3);
    EXPECT_EQ(User().GetAncientClimbWinLevel(), 2);
    EXPECT_EQ(User().GetAncientClimbPlayerWinLevel(0), 0);
}

TEST_F(AncientClimbTest, StageIsLostWhenARivalFinishedFirst) {
    User().SaveAncientClimbStartedStage(AncientStage::Stage1);
    DateTime start = DateTime::Now();
    Edit([&](UserData& data) {
        AncientClimbPlayer finisher{"Sara", 1, {}, 0};
        // The finisher's fifth time, at 25 minutes, is the moment the stage is lost. He is placed
        // second in the list, behind a rival with a single win, so the test for a finished stage
        // has to look past the first entry.
        for (int minute : {5, 10, 15, 20, 25}) finisher.winLevelTimes.push_back(start.AddSeconds(minute * 60.0));
        AncientClimbPlayer slow{"Omid", 2, {start.AddSeconds(60.0)}, 0};
        data.ancientClimbData.players = {slow, finisher};
        // Four wins leave the player one short of the goal, so a single further win decides the
        // last check.
        data.ancientClimbData.winLevel = 4;
    });
    SetNow(start.AddSeconds(24 * 60.0));
    EXPECT_FALSE(User().IsAncientClimbStageFinished());  // the fifth win is still to come
    // A win time equal to the current time counts as reached; one minute earlier the rival has
    // only four.
    SetNow(start.AddSeconds(25 * 60.0));
    EXPECT_TRUE(User().IsAncientClimbStageFinished());
    // Once the player has five wins too, the stage no longer counts as lost, although the rival's
    // last time has passed.
    User().SaveAncientClimbWinLevel();  // the player reaches the goal before the board looks again
    EXPECT_FALSE(User().IsAncientClimbStageFinished());
}

TEST_F(AncientClimbTest, ResetsKeepWhatTheyShould) {
    // Taking the start reward opens the window, which gives the stage reset an end time to
    // preserve.
    User().SaveAncientClimbStartReward();
    DateTime end = User().GetAncientClimbEndTime();
    User().SaveAncientClimbStartedStage(AncientStage::Stage2);
    User().SaveAncientClimbCompletedStage(AncientStage::Stage2);
    User().ResetAncientStageState();
    EXPECT_EQ(User().GetAncientClimbStartedStage(), AncientStage::Stage2);  // the next race is Stage3
    EXPECT_FALSE(User().IsAncientClimbStarted());
    EXPECT_TRUE(User().GetAncientClimbPlayers().empty());
    EXPECT_EQ(User().GetAncientClimbEndTime(), end);

    // The full reset also clears the stages and the window; only the unlock outlives it.
    User().ResetAncientClimbState();
    EXPECT_EQ(User().GetAncientClimbStartedStage(), AncientStage::None);
    EXPECT_EQ(User().GetAncientClimbCompletedStage(), AncientStage::None);
    EXPECT_TRUE(User().GetAncientClimbEndTime().IsDefault());
    EXPECT_TRUE(User().IsAncientClimbUnlocked());
}

TEST_F(AncientClimbTest, StartRewardIsGrantedInFullOncePerWindow) {
    // The pack holds a hammer, and the power-up is unlocked first so that its count can be
    // compared afterwards.
    User().UnlockPowerUp(PowerUp::Hammer);
    User().SaveCurrency(CurrencyType::Heart, -4);  // room below the cap for the pack's two hearts
    int coins = Coins();
    int hearts = Hearts();
    int hammers = User().GetPowerUp(PowerUp::Hammer);
    ASSERT_TRUE(User().SaveAncientClimbStartReward());
    // Both coin entries of the pack, both heart kinds, the power-up.
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(User().GetPowerUp(PowerUp::Hammer), hammers + 1);
    EXPECT_EQ(Hearts(), hearts + 2);
    EXPECT_TRUE(User().IsHeartInfinity().first);
    // The window runs one day from the moment the reward is taken, and this end time is what a
    // second confirm is held against.
    EXPECT_EQ(User().GetAncientClimbEndTime(), DateTime::Now().AddDays(1));

    // A second confirm inside the window grants nothing.
    EXPECT_FALSE(User().SaveAncientClimbStartReward());
    EXPECT_EQ(Coins(), coins + 50);

    // The window over, the next one brings its reward again.
    SetNow(DateTime::Now().AddDays(1).AddSeconds(1));
    EXPECT_TRUE(User().SaveAncientClimbStartReward());
    // Two grants of 50 coins each, the refused confirm in between adding nothing.
    EXPECT_EQ(Coins(), coins + 100);
}

TEST_F(AncientClimbTest, NothingBeforeUnlockOrBelowTheLevel) {
    // SetUp has already unlocked the climb, so the level of 99 is the only thing that can refuse
    // the calls below.
    Edit([](UserData& data) { data.privateData.level = 99; });
    std::string before = Stored();
    EXPECT_FALSE(User().SaveAncientClimbStartReward());
    User().SaveAncientClimbStartedStage(AncientStage::Stage1);
    EXPECT_EQ(Stored(), before);
}

TEST_F(AncientClimbTest, MissingStageIsRefusedWithTheFile) {
    AncientClimbConfigs config = TestClimb();
    // Dropping the last entry leaves the config without Stage3, the name the error has to carry.
    config.ancientClimbValue.ancientStages.pop_back();
    WriteConfig("AncientClimbConfigs", config);
    // Earlier messages are cleared so that the last error can only come from the start below,
    // which loads the changed config.
    errors.clear();
    Start(100);
    EXPECT_EQ(User().GetAncientClimbConfigs(), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("configs/AncientClimbConfigs.json"), std::string::npos) << errors.back();
    EXPECT_NE(errors.back().find("Stage3"), std::string::npos) << errors.back();
}

}  // namespace
}  // namespace vorn::meta_test
