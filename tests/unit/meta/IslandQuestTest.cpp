// The island quest: start, the streak with its crowd and shares, the cool-downs and the guards.
#include "unit/meta/MetaFixture.h"

namespace vorn::meta_test {
namespace {

class IslandQuestTest : public MetaTest {
  protected:
    // The test island with the first step's minimum and reward replaced (later minimums kept below it).
    void WriteFirstStep(int minimum, const Reward& reward) {
        IslandQuestConfigs config = TestIsland();
        // Taking the smaller value keeps the minimums from rising along the streak. With a first
        // minimum of 10, the steps at 60, 40, 30 and 20 all become 10, while 5 and 1 stay as they
        // are.
        for (IslandStreakState& state : config.islandQuestValue.islandStreakState)
            state.minimumPlayerCount = std::min(state.minimumPlayerCount, minimum);
        config.islandQuestValue.islandStreakState[0].reward = reward;
        // The file takes effect only at the next Start, so callers have to start, unlock and begin
        // the quest again after this.
        WriteConfig("IslandQuestConfigs", config);
    }

    // Unlocked and started at level 50.
    void SetUp() override {
        MetaTest::SetUp();
        Start(50);
        User().UnlockIslandQuest();
        User().SaveIslandQuestStarted();
    }
};

TEST_F(IslandQuestTest, FreshStart) {
    EXPECT_TRUE(User().IsIslandQuestStarted());
    EXPECT_EQ(User().GetIslandQuestWinStreak(), 0);
    EXPECT_EQ(User().GetIslandQuestPlayerCount(), 100);
    EXPECT_EQ(User().GetIslandQuestEndTime(), DateTime::Now().AddDays(1));
    EXPECT_FALSE(User().IsIslandQuestLoseReloaded() || User().IsIslandQuestWinReloaded());
}

TEST_F(IslandQuestTest, EachWinShrinksTheCrowdAndPaysItsShareOnce) {
    // The least number of players left after each of the seven wins. The actual crowd is drawn at
    // random, so the loop checks it against these bounds and not against fixed numbers.
    constexpr int minimums[] = {60, 40, 30, 20, 10, 5, 1};
    int crowd = 100;
    int paid = 0;
    for (int win = 1; win <= 7; ++win) {
        int coins = Coins();
        User().SaveIslandQuestWinStreak();
        int now = User().GetIslandQuestPlayerCount();
        EXPECT_EQ(User().GetIslandQuestWinStreak(), win);
        EXPECT_GE(now, std::min(minimums[win - 1], crowd)) << win;
        EXPECT_LE(now, crowd) << win;
        if (minimums[win - 1] < crowd) {
            EXPECT_LT(now, crowd) << win;
        }
        // The share is a whole-number division by the crowd after the win, not before it: with 60
        // players left, 1000 coins pay 16 each.
        EXPECT_EQ(Coins() - coins, 1000 / now) << win;
        // Each share is rounded down by itself, so the running total adds up the rounded shares
        // and does not divide a sum.
        paid += 1000 / now;
        EXPECT_EQ(User().GetRuntimeIslandQuestCoinCount(), paid) << win;
        EXPECT_TRUE(User().IsRuntimeIslandQuestPlayed());
        // Only the seventh win finishes the quest; it also starts the cool-down of 220 minutes
        // checked below.
        EXPECT_EQ(User().IsRuntimeIslandQuestFinished(), win == 7) << win;
        crowd = now;
    }
    EXPECT_TRUE(User().IsIslandQuestWinReloaded());
    EXPECT_EQ(User().GetIslandQuestReloadTime(), DateTime::Now().AddSeconds(220 * 60.0));

    // An eighth win, and a loss, during the cool-down change nothing.
    std::string before = Stored();
    // All three calls that could still pay or change the streak are tried, and the stored state
    // has to stay the same through them.
    User().SaveIslandQuestWinStreak();
    User().SaveIslandQuestStateReward();
    User().SaveIslandQuestLoseReloaded();
    EXPECT_EQ(Stored(), before);
}

TEST_F(IslandQuestTest, LossKeepsWhereTheQuestEnded) {
    for (int win = 0; win < 3; ++win) User().SaveIslandQuestWinStreak();
    int crowd = User().GetIslandQuestPlayerCount();
    // A loss ends the quest but leaves the streak and the crowd readable until the reset. Its
    // cool-down is 30 minutes, far shorter than the one after a full streak.
    User().SaveIslandQuestLoseReloaded();
    EXPECT_EQ(User().GetIslandQuestWinStreak(), 3);
    EXPECT_EQ(User().GetIslandQuestPlayerCount(), crowd);
    EXPECT_TRUE(User().IsIslandQuestLoseReloaded());
    EXPECT_EQ(User().GetIslandQuestReloadTime(), DateTime::Now().AddSeconds(30 * 60.0));
    EXPECT_TRUE(User().IsRuntimeIslandQuestPlayed());
    EXPECT_TRUE(User().IsRuntimeIslandQuestFinished());
    // Played during the cool-down writes false.
    User().SaveRuntimeIslandQuestPlayed(true);
    EXPECT_FALSE(User().IsRuntimeIslandQuestPlayed());
}

TEST_F(IslandQuestTest, WinsThatDoNotCount) {
    struct Case {
        const char* name;
        std::function<void(UserData&)> state;
    };
    // Each entry breaks one condition of a quest in which a win would otherwise count, so a
    // failure points to a single guard.
    const Case cases[] = {
        {"locked", [](UserData& d) { d.islandQuestData.isUnlocked = false; }},
        {"idle", [](UserData& d) { d.islandQuestData.isStarted = false; }},
        {"lose cool-down", [](UserData& d) { d.islandQuestData.isLoseReload = true; }},
        {"win cool-down", [](UserData& d) { d.islandQuestData.isWinReload = true; }},
        {"below level 50", [](UserData& d) { d.privateData.level = 49; }},
    };
    for (const Case& c : cases) {
        // Every case begins with a new start, so the state broken by the one before does not carry
        // over.
        Start(50);
        User().UnlockIslandQuest();
        User().SaveIslandQuestStarted();
        Edit(c.state);
        std::string before = Stored();
        int coins = Coins();
        User().SaveIslandQuestWinStreak();
        EXPECT_EQ(Stored(), before) << c.name;
        EXPECT_EQ(Coins(), coins) << c.name;
    }
}

TEST_F(IslandQuestTest, CrowdEdges) {
    struct Case {
        const char* name;
        int crowd;
        int minimum;
        int reward;
        int crowdAfter;
        int share;
    };
    // The shares are 1000 / 40 = 25, 1000 / 1 = 1000 and 50 / 60, which rounds down to 0. In the
    // last case the win still counts but pays nothing.
    const Case cases[] = {{"minimum equal to the crowd", 40, 40, 1000, 40, 25},
                          {"a crowd of one takes it all", 1, 1, 1000, 1, 1000},
                          {"a reward smaller than the crowd", 60, 60, 50, 60, 0}};
    for (const Case& c : cases) {
        WriteFirstStep(c.minimum, Single(RewardType::Coin, c.reward));
        Start(50);
        User().UnlockIslandQuest();
        User().SaveIslandQuestStarted();
        // The crowd is set to the step's minimum, which leaves the draw a single possible result
        // and makes the share exact.
        Edit([&](UserData& d) { d.islandQuestData.playerCount = c.crowd; });
        int coins = Coins();
        User().SaveIslandQuestWinStreak();
        EXPECT_EQ(User().GetIslandQuestPlayerCount(), c.crowdAfter) << c.name;
        EXPECT_EQ(Coins() - coins, c.share) << c.name;
    }
}

TEST_F(IslandQuestTest, PackRewardIsSharedEntryByEntry) {
    // The reward lists coins twice, around another kind of reward, so sharing that kept one entry
    // per type would come out short.
    WriteFirstStep(
        10, Pack({Value(RewardType::Coin, 600), Value(RewardType::HammerPowerUp, 40), Value(RewardType::Coin, 400)}));
    Start(50);
    User().UnlockIslandQuest();
    User().UnlockPowerUp(PowerUp::Hammer);
    User().SaveIslandQuestStarted();
    Edit([](UserData& d) { d.islandQuestData.playerCount = 11; });  // the draw can only give 10
    int coins = Coins();
    int hammers = User().GetPowerUp(PowerUp::Hammer);
    User().SaveIslandQuestWinStreak();
    EXPECT_EQ(Coins() - coins, 100);  // 60 + 40: the second coin entry is not lost
    // 40 hammers among 10 players are 4 each; every entry is divided by the same crowd.
    EXPECT_EQ(User().GetPowerUp(PowerUp::Hammer) - hammers, 4);
}

TEST_F(IslandQuestTest, ResetKeepsTheUnlockAndClearsTheRest) {
    User().SaveIslandQuestWinStreak();
    // The loss sets the cool-down flag and the reload time, so the reset has something to clear in
    // each field checked below.
    User().SaveIslandQuestLoseReloaded();
    User().ResetIslandStreakState();
    EXPECT_TRUE(User().IsIslandQuestUnlocked());
    EXPECT_FALSE(User().IsIslandQuestStarted());
    EXPECT_FALSE(User().IsIslandQuestLoseReloaded());
    EXPECT_EQ(User().GetIslandQuestWinStreak(), 0);
    // The crowd goes back to its starting size of 100, not to zero, ready for the next quest.
    EXPECT_EQ(User().GetIslandQuestPlayerCount(), 100);
    EXPECT_TRUE(User().GetIslandQuestEndTime().IsDefault());
    EXPECT_TRUE(User().GetIslandQuestReloadTime().IsDefault());
}

TEST_F(IslandQuestTest, MissingStreakEntryIsRefusedWithTheFile) {
    IslandQuestConfigs config = TestIsland();
    // Index 3 holds the fourth win, so the gap lies in the middle of the list and the message has
    // to name streak 4.
    config.islandQuestValue.islandStreakState.erase(config.islandQuestValue.islandStreakState.begin() + 3);
    WriteConfig("IslandQuestConfigs", config);
    // Messages from the start in SetUp are removed, so the last error belongs to the config
    // written here.
    errors.clear();
    Start(50);
    EXPECT_EQ(User().GetIslandQuestConfigs(), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("configs/IslandQuestConfigs.json"), std::string::npos) << errors.back();
    EXPECT_NE(errors.back().find("streak 4"), std::string::npos) << errors.back();
}

}  // namespace
}  // namespace vorn::meta_test
