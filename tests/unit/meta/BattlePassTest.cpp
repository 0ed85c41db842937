// The season pass: the key walk, its guards, keys per win, claims, the roll-over and the unclaimed count.
#include "meta/rewards/RewardReceiver.h"
#include "unit/meta/MetaFixture.h"

namespace vorn::meta_test {
namespace {

class BattlePassTest : public MetaTest {
  protected:
    // An open pass at level 30.
    void SetUp() override {
        MetaTest::SetUp();
        Start(30);
        User().UnlockBattlePass();
    }
};

// The keys handed in, then what the walk should leave: the current tier, the keys inside that tier
// and the total that is kept.
struct WalkCase {
    int keys;
    int tier;
    int keysInTier;
    int total;
};

TEST_F(BattlePassTest, KeyTotalWalksToTierAndDropsSurplus) {
    // Tiers of 5, 5 and 10: a cumulative requirement met exactly counts as complete.
    const WalkCase cases[] = {{0, 1, 0, 0},   {4, 1, 4, 4},   {5, 2, 0, 5},   {7, 2, 2, 7},
                              {10, 3, 0, 10}, {19, 3, 9, 19}, {20, 4, 0, 20}, {57, 4, 0, 20}};
    for (const WalkCase& c : cases) {
        // The call with true puts the total back to zero. Keys otherwise add up, so each case
        // would start from the sum of those before it.
        User().SaveBattlePassTotalKey(true, 0);
        User().SaveBattlePassTotalKey(false, c.keys);
        // Seven keys pay the 5 of tier 1 and leave 2 in tier 2. Fifty-seven pay all three tiers, 5
        // + 5 + 10, so the tier reads 4, one past the last, and the total is cut to 20.
        EXPECT_EQ(User().GetBattlePassCurrentTier(), c.tier) << c.keys;
        EXPECT_EQ(User().GetBattlePassCurrentKey(), c.keysInTier) << c.keys;
        EXPECT_EQ(User().GetBattlePassTotalKey(), c.total) << c.keys;
    }
}

TEST_F(BattlePassTest, KeysAddUpAcrossWinsAndStopAfterTheLastTier) {
    // Two wins of 3 and 4 keys make 7: the first tier's 5 are used up and 2 carry over into the
    // second.
    User().SaveBattlePassTotalKey(false, 3);
    User().SaveBattlePassTotalKey(false, 4);
    EXPECT_EQ(User().GetBattlePassCurrentTier(), 2);
    EXPECT_EQ(User().GetBattlePassCurrentKey(), 2);
    EXPECT_TRUE(User().IsBattlePassRequireKey());

    // 7 + 30 would be 37, but the total stops at 20, and from then on the pass asks for no more
    // keys.
    User().SaveBattlePassTotalKey(false, 30);
    EXPECT_EQ(User().GetBattlePassCurrentTier(), 4);
    EXPECT_FALSE(User().IsBattlePassRequireKey());
    std::string before = Stored();
    User().SaveBattlePassTotalKey(false, 5);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(User().GetBattlePassTotalKey(), 20);
}

TEST_F(BattlePassTest, NegativeKeysNeverGoBelowZero) {
    User().SaveBattlePassTotalKey(false, 3);
    // 3 - 10 would give -7; the total is held at zero and the walk stays on tier 1.
    User().SaveBattlePassTotalKey(false, -10);
    EXPECT_EQ(User().GetBattlePassTotalKey(), 0);
    EXPECT_EQ(User().GetBattlePassCurrentTier(), 1);
}

TEST_F(BattlePassTest, ClosedPassCountsNoKeys) {
    struct Case {
        const char* name;
        bool unlocked;
        int level;
    };
    for (Case c : {Case{"locked", false, 40}, Case{"below unlock level", true, 29}}) {
        // Each case starts from an empty pass and breaks exactly one condition: the locked pass
        // has a level well above 30, and the unlocked one sits at 29, one level short.
        Edit([&](UserData& data) {
            data.battlePassData = BattlePassData{};
            data.battlePassData.currentTier = 1;
            data.battlePassData.isUnlocked = c.unlocked;
            data.privateData.level = c.level;
            data.runtimeData.newKeyCount = 0;
        });
        std::string before = Stored();
        EXPECT_FALSE(User().IsBattlePassRequireKey()) << c.name;
        // All three ways of adding progress are tried, since each one has to refuse a closed pass
        // by itself.
        User().SaveBattlePassTotalKey(false, 7);
        User().SaveRuntimeWinKey(false, 7);
        User().SaveBattlePassCurrentTier(true);
        EXPECT_EQ(Stored(), before) << c.name;
    }
}

TEST_F(BattlePassTest, KeyRewardsArriveThroughTheRewardReceiver) {
    // One reward of 6 keys has to reach two places: the pass total, where it completes tier 1, and
    // the runtime count of keys won.
    RewardReceiver::ReceiveData({Value(RewardType::BattlePassKey, 6)});
    EXPECT_EQ(User().GetBattlePassTotalKey(), 6);
    EXPECT_EQ(User().GetBattlePassCurrentTier(), 2);
    EXPECT_EQ(User().GetRuntimeWinKey(), 6);
}

TEST_F(BattlePassTest, KeysPerWinAndTierLookups) {
    struct Case {
        LevelDifficulty difficulty;
        bool bonus;
        int keys;
    };
    for (Case c : {Case{LevelDifficulty::Easy, false, 2}, Case{LevelDifficulty::Easy, true, 3},
                   Case{LevelDifficulty::Hard, true, 6}, Case{LevelDifficulty::VeryHard, false, 5}})
        EXPECT_EQ(User().GetWinLevelKey(c.difficulty, c.bonus), c.keys);
    EXPECT_EQ(User().GetTierRequireKey(2), 5);
    EXPECT_EQ(User().GetTierRequireKey(4), 10);  // N + 1: the last tier's
    // Tier 4 has no entry of its own, so the lookup gives null, while the requirement for the same
    // number falls back to the last tier.
    EXPECT_EQ(User().GetBattlePassTier(4), nullptr);
    EXPECT_EQ(User().GetTierPremiumReward(2).rewardsValue.at(0).type, RewardType::TimerBooster);
    EXPECT_EQ(User().GetBonusBank().rewards.at(0).rewardValue.amount, 500);
}

TEST_F(BattlePassTest, UnclaimedCountWalksCompleteTiers) {
    EXPECT_EQ(User().GetBattlePassUnclaimedCount(), 0);
    User().SaveBattlePassTotalKey(false, 10);  // tiers 1 and 2 complete
    EXPECT_EQ(User().GetBattlePassUnclaimedCount(), 2);
    User().SaveBattlePassPremium(true);
    // With premium on, the two complete tiers hold four rewards, and claiming one of them leaves
    // three.
    User().SaveBattlePassFreeClaimed(false, 1);
    EXPECT_EQ(User().GetBattlePassUnclaimedCount(), 3);
    // Claiming the same tier twice records it once, so its reward cannot be taken again.
    User().SaveBattlePassFreeClaimed(false, 1);
    EXPECT_EQ(User().GetBattlePassFreeClaimed(), std::vector<int>{1});
    // The repeated free claim changed nothing, so this premium claim takes the count from three to
    // two.
    User().SaveBattlePassPremiumClaimed(false, 2);
    EXPECT_EQ(User().GetBattlePassUnclaimedCount(), 2);
}

TEST_F(BattlePassTest, SeasonRollsOverOnceHoweverLongTheDeviceWasOff) {
    DateTime end = User().GetBattlePassEndDate();
    ASSERT_EQ(end, Local(2027, 2, 1, 0));  // the first season ends in the future
    int id = User().GetBattlePassId();
    User().SaveBattlePassTotalKey(false, 12);
    // The pass reward both turns premium on and raises the heart cap to its amount, 8, so the
    // roll-over has both to undo.
    RewardReceiver::ReceiveData({Value(RewardType::BattlePass, 8)});
    User().SaveBattlePassFreeClaimed(false, 1);
    User().SaveBattlePassPremiumClaimed(false, 1);
    ASSERT_EQ(User().GetMaxHeart(), 8);

    std::string before = Stored();
    User().SaveBattlePassEndDate();  // the season still runs
    EXPECT_EQ(Stored(), before);

    // The end moves in steps of 30 days until it lies ahead. At 75 days past it, 30 and 60 are
    // still behind, so it lands on 90. The id rises by one all the same, not once per skipped
    // step.
    SetNow(end.AddDays(75));
    User().SaveBattlePassEndDate();
    EXPECT_EQ(User().GetBattlePassEndDate(), end.AddDays(90));
    EXPECT_EQ(User().GetBattlePassId(), id + 1);
    EXPECT_FALSE(User().IsBattlePassPremium());
    EXPECT_EQ(User().GetBattlePassCurrentTier(), 1);
    EXPECT_EQ(User().GetBattlePassTotalKey(), 0);
    EXPECT_TRUE(User().GetBattlePassFreeClaimed().empty());
    EXPECT_TRUE(User().GetBattlePassPremiumClaimed().empty());
    // The raised heart cap belongs to the premium pass and goes back to 5 with it.
    EXPECT_EQ(User().GetMaxHeart(), 5);

    // An end exactly now has passed: one step.
    SetNow(end.AddDays(90));
    User().SaveBattlePassEndDate();
    EXPECT_EQ(User().GetBattlePassEndDate(), end.AddDays(120));
    EXPECT_EQ(User().GetBattlePassId(), id + 2);
}

TEST_F(BattlePassTest, ClosedPassRollsOverWithoutTouchingKeys) {
    // The keys are written straight into the data because a pass below level 30 would refuse them.
    Edit([](UserData& data) {
        data.privateData.level = 12;
        data.battlePassData.totalKey = 7;
    });
    SetNow(Local(2027, 2, 2, 0));
    User().SaveBattlePassEndDate();
    // Thirty days after the first of February 2027, which has 28 days. The date moves on even for
    // a closed pass, while its 7 keys stay.
    EXPECT_EQ(User().GetBattlePassEndDate(), Local(2027, 3, 3, 0));
    EXPECT_EQ(User().GetBattlePassTotalKey(), 7);
}

}  // namespace
}  // namespace vorn::meta_test
