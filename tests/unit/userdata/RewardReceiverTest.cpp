// The one grant of rewards: first entry of each type, the order of the steps and the events.
#include "meta/rewards/RewardReceiver.h"
#include "unit/userdata/UserDataFixture.h"

namespace vorn {
namespace {

// The payload is ignored, so each listener carries the name of its event and adds it to a list
// shared by all of them. The list is not owned here and must outlive the log.
struct EventLog {
    std::vector<std::string>* names;
    std::string name;
    void Heard(const EventPayload&) { names->push_back(name); }
};

// Registers one log for each of five events, all writing to the same list, so the tests can
// compare the order of events across types and not just their number.
class RewardReceiverTest : public UserDataTest {
  protected:
    void SetUp() override {
        UserDataTest::SetUp();
        for (const char* name : {"UpdateCurrency", "UpdatePowerUp", "UpdateBooster", "UpdateAds", "UpdateBattlePass"})
            listeners.push_back(std::make_unique<EventLog>(EventLog{&heard, name}));
        // The event manager is given the log by reference. Each log has its own allocation, so its
        // address stays the same when the vector grows.
        for (auto& listener : listeners)
            EventManager::Instance().RegisterGlobalEvent(listener->name, *listener, &EventLog::Heard);
    }
    std::vector<std::string> heard;
    // Declared after heard, so it is destroyed first and no log is left pointing at a list that is
    // gone.
    std::vector<std::unique_ptr<EventLog>> listeners;
};

// Takes the amount before the heart kind, the other way round from the record. Count as the kind
// means plain hearts; Minute and Hour mean a time window.
RewardValue Value(RewardType type, int amount, HeartRewardType heart = HeartRewardType::Count) {
    return {type, heart, amount};
}

TEST_F(RewardReceiverTest, OnlyTheFirstEntryOfEachTypeIsGranted) {
    RewardReceiver::ReceiveData({Value(RewardType::Coin, 100), Value(RewardType::Coin, 50)});
    // 450 at the start plus 100; with the second entry granted too it would be 600.
    EXPECT_EQ(Coins(), 550);
    EXPECT_EQ(User().GetRuntimeWinCoin(), 100) << "the menu will show them arriving";
    // The last three events come even though the list holds no item of their kinds; only
    // UpdateCurrency is due to the coins.
    EXPECT_EQ(heard, (std::vector<std::string>{"UpdateCurrency", "UpdatePowerUp", "UpdateBooster", "UpdateAds"}));

    SetBalance(CurrencyType::Heart, 3);
    RewardReceiver::ReceiveData({Value(RewardType::Heart, 2), Value(RewardType::Heart, 1, HeartRewardType::Hour)});
    EXPECT_EQ(Hearts(), 5);
    // The hour entry is also of type Heart, so it is dropped although its kind differs: 3 + 2
    // hearts and no window.
    EXPECT_FALSE(User().IsHeartInfinity().first);
    RewardReceiver::ReceiveData({Value(RewardType::Heart, 90, HeartRewardType::Minute)});
    // The clock stands at 10:00, so 90 minutes end at 11:30. The hour granted next counts from
    // that end and not from the clock, which would give 11:00.
    EXPECT_EQ(User().IsHeartInfinity(), std::make_pair(true, At(11, 30)));
    RewardReceiver::ReceiveData({Value(RewardType::Heart, 1, HeartRewardType::Hour)});
    EXPECT_EQ(User().IsHeartInfinity(), std::make_pair(true, At(12, 30))) << "added to the running window";
}

TEST_F(RewardReceiverTest, ItemsUnlockWhenFirstGrantedAndKeepPlayingIsNeverGranted) {
    RewardReceiver::ReceiveData({Value(RewardType::HammerPowerUp, 2), Value(RewardType::ScissorBooster, 3),
                                 Value(RewardType::RemoveAds, 0), Value(RewardType::RemoveAds, 0),
                                 Value(RewardType::KeepPlaying, 30)});
    EXPECT_TRUE(User().IsPowerUpUnlocked(PowerUp::Hammer));
    // Not an exact number, because the unlock may add the config's count to the 2 granted.
    EXPECT_GE(User().GetPowerUp(PowerUp::Hammer), 2);
    EXPECT_TRUE(User().IsBoosterUnlocked(Booster::Scissor));
    // RemoveAds takes effect although its amount is 0.
    EXPECT_TRUE(User().IsRemoveAds());
    EXPECT_EQ(heard, (std::vector<std::string>{"UpdatePowerUp", "UpdateBooster", "UpdateAds"}));

    heard.clear();
    std::uint64_t saves = Saves();
    RewardReceiver::ReceiveData({Value(RewardType::KeepPlaying, 30)});
    // Nothing is written for this reward, yet the three events are still sent.
    EXPECT_EQ(Saves(), saves);
    EXPECT_EQ(heard, (std::vector<std::string>{"UpdatePowerUp", "UpdateBooster", "UpdateAds"}));
}

TEST_F(RewardReceiverTest, ThePremiumPassRaisesTheHeartCap) {
    SetBalance(CurrencyType::Heart, 3);
    RewardReceiver::ReceiveData({Value(RewardType::BattlePass, 6)});
    EXPECT_EQ(User().GetMaxHeart(), 6);
    EXPECT_EQ(Hearts(), 4);
    // Here UpdateCurrency comes after the three fixed events, whereas a coin reward sends it
    // before them. A key, further down, sends no UpdateCurrency at all.
    EXPECT_EQ(heard, (std::vector<std::string>{"UpdatePowerUp", "UpdateBooster", "UpdateAds", "UpdateCurrency",
                                               "UpdateBattlePass"}));
    heard.clear();
    RewardReceiver::ReceiveData({Value(RewardType::BattlePassKey, 3)});
    EXPECT_EQ(heard, (std::vector<std::string>{"UpdatePowerUp", "UpdateBooster", "UpdateAds", "UpdateBattlePass"}));
}

TEST(RewardRecords, PacksGiveTheirContentsAndSinglesTheirValue) {
    // The pack type decides which part counts: None uses the single value and ignores the list, so
    // the 9 hearts do not appear. A pack uses its list alone, even an empty one, so the 70 coins
    // of emptyPack give nothing.
    Reward single{PackType::None,
                  {RewardType::Coin, HeartRewardType::Count, 100},
                  {{RewardType::Heart, HeartRewardType::Count, 9}}};
    Reward emptyPack{PackType::BasicPack, {RewardType::Coin, HeartRewardType::Count, 70}, {}};
    Reward rare{
        PackType::RarePack,
        {},
        {{RewardType::Heart, HeartRewardType::Count, 2}, {RewardType::HammerPowerUp, HeartRewardType::Count, 1}}};
    EXPECT_EQ(FlattenReward(single).size(), 1u);
    EXPECT_EQ(FlattenReward(single)[0].amount, 100);
    EXPECT_TRUE(FlattenReward(emptyPack).empty());
    // One value from the single and two from the pack, in the order given. The order matters
    // because the receiver grants the first entry of a type.
    std::vector<RewardValue> all = FlattenRewards({single, rare});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].type, RewardType::Coin);
    EXPECT_EQ(all[1].type, RewardType::Heart);
    EXPECT_EQ(all[2].type, RewardType::HammerPowerUp);
}

}  // namespace
}  // namespace vorn
