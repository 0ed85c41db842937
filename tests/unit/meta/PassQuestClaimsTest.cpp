// The claims of the battle pass and the quest milestones: every value shown is granted, once, at the claim.
#include "core/LocalizeSetting.h"
#include "meta/battle_pass/BattlePassClaims.h"
#include "meta/quests/QuestGifts.h"
#include "meta/quests/TaskText.h"
#include "unit/meta/MetaFixture.h"
#include "userdata/configs/ShopConfigs.h"

namespace vorn::meta_test {
namespace {

// Tier 2's premium reward holds two coin piles and hearts both as a count and as hours: a grant of only the
// first entry of each type would lose some of them.
BattlePassConfigs MergedPass() {
    BattlePassConfigs config = TestBattlePass();
    config.battlePassValue.tiers[1].premiumReward =
        Pack({Value(RewardType::Coin, 30), Value(RewardType::Heart, 2), Value(RewardType::Coin, 20),
              Value(RewardType::Heart, 3, HeartRewardType::Hour)});
    config.battlePassValue.tiers[2].freeReward = Single(RewardType::TimerBooster, 1);
    config.battlePassValue.bonusBank.rewards = {
        Single(RewardType::Coin, 500), Pack({Value(RewardType::Coin, 70), Value(RewardType::HammerPowerUp, 2)})};
    return config;
}

class PassClaimsTest : public MetaTest {
  protected:
    void SetUp() override {
        MetaTest::SetUp();
        WriteConfig("BattlePassConfigs", MergedPass());
        Start(30);
        User().UnlockBattlePass();
        User().UnlockPowerUp(PowerUp::Hammer);  // a first grant would otherwise add the starting stock
    }
    static void Keys(int keys) { User().SaveBattlePassTotalKey(false, keys); }
    static int Hammers() { return User().GetPowerUp(PowerUp::Hammer); }
};

TEST_F(PassClaimsTest, PackClaimGrantsEveryValueOnceAndASecondPressNothing) {
    Keys(10);  // tiers 1 and 2 complete
    User().SaveBattlePassPremium(true);
    User().SaveCurrency(CurrencyType::Heart, -4);  // room under the maximum for the two hearts
    const int coins = Coins(), hearts = Hearts();
    std::optional<std::vector<RewardValue>> granted = BattlePassClaims::ClaimTier(2, true);
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->size(), 4u);
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(Hearts(), hearts + 2);
    EXPECT_TRUE(User().IsHeartInfinity().first);
    EXPECT_EQ(User().GetBattlePassPremiumClaimed(), std::vector<int>{2});

    EXPECT_FALSE(BattlePassClaims::ClaimTier(2, true));
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(User().GetBattlePassPremiumClaimed(), std::vector<int>{2});
    // The free cell of the same tier stays claimable.
    EXPECT_TRUE(BattlePassClaims::CanClaimTier(2, false));
}

TEST_F(PassClaimsTest, ClaimsAreRefusedForOpenTiersAndForPremiumWithoutThePass) {
    Keys(5);  // tier 1 complete, tier 2 current
    const std::string before = Stored();
    EXPECT_FALSE(BattlePassClaims::ClaimTier(1, true));   // no premium track
    EXPECT_FALSE(BattlePassClaims::ClaimTier(2, false));  // not complete
    EXPECT_FALSE(BattlePassClaims::ClaimTier(9, false));  // no such tier
    EXPECT_FALSE(BattlePassClaims::ClaimBonusBank());
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(BattlePassClaims::ClaimTier(1, false));
}

TEST_F(PassClaimsTest, BonusBankOpensOnlyWithPremiumPastTheLastTierAndOnce) {
    Keys(20);
    EXPECT_FALSE(BattlePassClaims::CanClaimBonusBank());
    User().SaveBattlePassPremium(true);
    const int coins = Coins(), hammers = Hammers();
    ASSERT_TRUE(BattlePassClaims::ClaimBonusBank());
    EXPECT_EQ(Coins(), coins + 570);
    EXPECT_EQ(Hammers(), hammers + 2);
    EXPECT_EQ(User().GetBattlePassPremiumClaimed(), std::vector<int>{BattlePassClaims::BonusBankTier()});
    EXPECT_FALSE(BattlePassClaims::ClaimBonusBank());
    EXPECT_EQ(Coins(), coins + 570);
    // The bank is not one of the tiers' unclaimed rewards.
    EXPECT_EQ(User().GetBattlePassUnclaimedCount(), 6);
}

TEST_F(PassClaimsTest, SeasonEndClaimRecordsEveryTierSoALaterStartOffersNothingAgain) {
    Keys(20);
    User().SaveBattlePassPremium(true);
    ASSERT_TRUE(BattlePassClaims::ClaimTier(1, false));
    const std::vector<RewardValue> listed = BattlePassClaims::UnclaimedRewards();
    // Tier 1 premium (100), tier 2 free (hearts) and premium (the pack), tier 3 free (a single booster) and
    // premium (300): every reward the count counts is listed and paid, a lone booster too.
    int listedCoins = 0, listedTimers = 0;
    for (const RewardValue& value : listed) {
        if (value.type == RewardType::Coin) listedCoins += value.amount;
        if (value.type == RewardType::TimerBooster) listedTimers += value.amount;
    }
    EXPECT_EQ(listedCoins, 100 + 50 + 300);
    EXPECT_EQ(listedTimers, 1);
    User().UnlockBooster(Booster::Timer);  // so the grant adds to a stock, not the starting one
    const int coins = Coins(), timers = User().GetBooster(Booster::Timer);
    BattlePassClaims::ClaimUnclaimed();
    EXPECT_EQ(Coins(), coins + 450);
    EXPECT_EQ(User().GetBooster(Booster::Timer), timers + 1);
    EXPECT_EQ(User().GetBattlePassUnclaimedCount(), 0);
    EXPECT_TRUE(BattlePassClaims::UnclaimedRewards().empty());

    // The game closed before the next season started: the next start finds nothing left to give.
    Start(30);
    EXPECT_EQ(User().GetBattlePassUnclaimedCount(), 0);
    BattlePassClaims::ClaimUnclaimed();
    EXPECT_EQ(Coins(), coins + 450);
}

// Rewards that belong to the season itself: keys, claimable on their cell while it runs, and keep-playing time and
// the premium track, which no cell claims and the season's end leaves out. The count holds only what is paid.
TEST_F(PassClaimsTest, SeasonBoundRewardsCountOnlyWhileSomethingPaysThem) {
    BattlePassConfigs config = MergedPass();
    config.battlePassValue.tiers[0].freeReward = Single(RewardType::BattlePassKey, 3);
    config.battlePassValue.tiers[1].freeReward = Single(RewardType::KeepPlaying, 1);
    config.battlePassValue.tiers[2].freeReward = Single(RewardType::BattlePass, 1);
    WriteConfig("BattlePassConfigs", config);
    Start(30);
    Keys(20);  // every tier complete; free track only
    EXPECT_EQ(BattlePassClaims::UnclaimedCount(), 1) << "the keys, while the season runs";
    ASSERT_TRUE(BattlePassClaims::ClaimTier(1, false));
    EXPECT_EQ(BattlePassClaims::UnclaimedCount(), 0);

    // The same tiers unclaimed when the season is over: nothing is left to pay, so no page offers it.
    User().SaveBattlePassFreeClaimed(true, -1);
    SetNow(User().GetBattlePassEndDate().AddDays(1));
    EXPECT_EQ(BattlePassClaims::UnclaimedCount(), 0);
    EXPECT_TRUE(BattlePassClaims::UnclaimedRewards().empty());
    // A lasting reward beside them is counted once and paid.
    User().SaveBattlePassPremium(true);
    EXPECT_EQ(BattlePassClaims::UnclaimedCount(), 3);
    const int coins = Coins();
    BattlePassClaims::ClaimUnclaimed();
    EXPECT_EQ(Coins(), coins + 100 + 50 + 300);
    EXPECT_EQ(BattlePassClaims::UnclaimedCount(), 0);
}

TEST_F(PassClaimsTest, PremiumTrackComesFromTheShopEntryInFull) {
    ShopConfigs shop;
    shop.shopData.push_back({"heart_currency", 10, Single(RewardType::Heart, 1)});
    shop.keepPlayingData = {100, 50, 30};
    shop.shopItemData.push_back(
        {"battlepass",
         0,
         {Single(RewardType::BattlePass, 7), Single(RewardType::Coin, 10), Single(RewardType::Coin, 5)}});
    WriteConfig("ShopConfigs", shop);
    Start(30);
    const int coins = Coins();
    ASSERT_TRUE(BattlePassClaims::TakePremiumTrack());
    EXPECT_TRUE(User().IsBattlePassPremium());
    EXPECT_EQ(User().GetMaxHeart(), 7);
    EXPECT_EQ(Coins(), coins + 15);
}

// --- Quest milestones ------------------------------------------------------------------------------------------

// Milestones at 20, 50 and 100; the second gift is a pack with two coin piles.
QuestConfigs GiftQuests() {
    QuestConfigs config = TestQuests();
    for (QuestTypeValue& quest : config.questValue.questTypes)
        quest.questGift = {
            {QuestStep::One, 20, {Single(RewardType::Coin, 50)}},
            {QuestStep::Two, 50, {Pack({Value(RewardType::Coin, 30), Value(RewardType::Coin, 40)})}},
            {QuestStep::Three, 100, {Single(RewardType::Coin, 120), Single(RewardType::HammerPowerUp, 1)}}};
    return config;
}

class QuestGiftsTest : public MetaTest {
  protected:
    void SetUp() override {
        MetaTest::SetUp();
        WriteConfig("QuestConfigs", GiftQuests());
        Start(25);
        User().UnlockQuest();
        User().UnlockPowerUp(PowerUp::Hammer);
    }
};

TEST_F(QuestGiftsTest, BarsFillByTheActiveMilestone) {
    const std::array<int, 3> require{20, 50, 100};
    struct Case {
        int points;
        std::array<float, 3> fills;
        int active;
    };
    const Case cases[] = {{0, {0, 0, 0}, 0},         {10, {0.5f, 0, 0}, 0}, {20, {1, 0, 0}, 0},
                          {40, {1, 2.0f / 3, 0}, 1}, {60, {1, 1, 0.2f}, 2}, {100, {1, 1, 1}, 2}};
    for (const Case& c : cases) {
        const std::array<float, 3> fills = QuestGifts::BarFills(c.points, require);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(fills[i], c.fills[i], 1e-4) << c.points << " bar " << i;
        EXPECT_EQ(QuestGifts::ActiveBar(c.points, require), c.active) << c.points;
    }
}

TEST_F(QuestGiftsTest, EveryNewMilestoneIsGrantedInFullAtOnceAndRecorded) {
    User().SaveQuestTypePoints(QuestType::Daily, 10);
    EXPECT_TRUE(QuestGifts::Collect(QuestType::Daily).rewards.empty());
    const int coins = Coins(), hammers = User().GetPowerUp(PowerUp::Hammer);
    User().SaveQuestTypePoints(QuestType::Daily, 50);  // 10 -> 60: milestones one and two
    QuestGifts::HandOut out = QuestGifts::Collect(QuestType::Daily);
    EXPECT_EQ(out.steps, (std::vector<std::string>{"StepOne", "StepTwo"}));
    EXPECT_EQ(out.rewards.size(), 3u);
    EXPECT_EQ(Coins(), coins + 50 + 30 + 40);
    // Recorded with the grant: a page closed before its animation ends loses nothing and gives nothing twice.
    EXPECT_EQ(User().GetQuestTypeCollectedStep(QuestType::Daily), QuestStep::Two);
    Start(25);
    EXPECT_TRUE(QuestGifts::Collect(QuestType::Daily).rewards.empty());
    EXPECT_EQ(Coins(), coins + 120);

    User().SaveQuestTypePoints(QuestType::Daily, 60);
    out = QuestGifts::Collect(QuestType::Daily);
    EXPECT_EQ(out.steps, std::vector<std::string>{"StepThree"});
    EXPECT_EQ(Coins(), coins + 240);
    EXPECT_EQ(User().GetPowerUp(PowerUp::Hammer), hammers + 1);
    EXPECT_EQ(User().GetQuestTypeCollectedStep(QuestType::Daily), QuestStep::Three);
    EXPECT_TRUE(QuestGifts::Collect(QuestType::Daily).rewards.empty());
    // The weekly quest keeps its own milestones.
    EXPECT_EQ(User().GetQuestTypeCollectedStep(QuestType::Weekly), QuestStep::Nune);
}

// --- Task texts ------------------------------------------------------------------------------------------------

TEST_F(QuestGiftsTest, TaskTextsColourTheirValuesAndCountAsTheirKindDoes) {
    std::string error;
    ASSERT_TRUE(LocalizeSetting::InitService((std::filesystem::path(VORN_ASSETS_DIR) / "text").string(), "en", error))
        << error;
    TaskValue leftTime = Task(4, TaskType::BeatLevelLeftTime, 2);
    leftTime.beatLevelLeftTimeTask.key = "TASK_BEAT_LEVEL_LEFT_TIME";
    leftTime.beatLevelLeftTimeTask.timeColor = Color::Rgb(0x5CC8FF);
    TaskText text = TaskText::Of(leftTime, {QuestType::Daily, 4, 1, TaskState::Active}, 40);
    EXPECT_NE(text.description.find("<color=#5CC8FF>+30</color>"), std::string::npos) << text.description;
    EXPECT_EQ(text.figure, "1") << "the figure is the points, the bar their share of the goal";
    EXPECT_FLOAT_EQ(text.fill, 0.5f);

    TaskValue time = Task(12, TaskType::PlayLevelForTime, 5);
    text = TaskText::Of(time, {QuestType::Daily, 12, 150, TaskState::Active}, 40);
    EXPECT_EQ(text.figure, "2.50") << "150 seconds counted read as minutes";
    EXPECT_FLOAT_EQ(text.fill, 0.5f);

    // The level to reach stays put while the player's level and the points rise together.
    TaskValue reach = Task(7, TaskType::ReachLevel, 3);
    reach.reachLevelTask.key = "TASK_REACH_LEVEL";
    reach.reachLevelTask.valueColor = Color::Rgb(0xFFC83D);
    for (auto [level, points] : {std::pair{40, 0}, std::pair{41, 1}, std::pair{42, 2}}) {
        text = TaskText::Of(reach, {QuestType::Weekly, 7, points, TaskState::Active}, level);
        EXPECT_FALSE(text.hasBar);
        EXPECT_NE(text.description.find(">43<"), std::string::npos) << level << ": " << text.description;
    }
    EXPECT_FALSE(TaskText::Of(Task(11, TaskType::SpentAllHeart, 0), {}, 40).hasBar);
}

}  // namespace
}  // namespace vorn::meta_test
