#pragma once
// The two records every reward is written in, authored inside the shop, battle-pass, quest, climb and island
// configs, and the rule that turns rewards into the entries that are granted or shown.
#include <vector>

#include "engine/records/Record.h"

namespace vorn {

enum class RewardType {
    Coin,
    Heart,
    ScissorBooster,
    TimerBooster,
    HammerPowerUp,
    FreezingTimePowerUp,
    CharacterPickerPowerUp,
    RemoveAds,
    KeepPlaying,
    BattlePass,
    BattlePassKey
};
VORN_ENUM(RewardType, Coin, Heart, ScissorBooster, TimerBooster, HammerPowerUp, FreezingTimePowerUp,
          CharacterPickerPowerUp, RemoveAds, KeepPlaying, BattlePass, BattlePassKey)

// Read only for Heart rewards: a number of hearts, or hours or minutes of unlimited hearts.
enum class HeartRewardType { Count, Hour, Minute };
VORN_ENUM(HeartRewardType, Count, Hour, Minute)

enum class PackType { None, BasicPack, RarePack, EpicPack };
VORN_ENUM(PackType, None, BasicPack, RarePack, EpicPack)

// `amount` by type: coins; hearts (or hours, minutes); boosters or power-ups to add; RemoveAds: not read;
// KeepPlaying: seconds of extra level time; BattlePass: the new heart maximum; BattlePassKey: keys.
struct RewardValue {
    RewardType type = RewardType::Coin;
    HeartRewardType heartRewardType = HeartRewardType::Count;
    int amount = 0;
};
VORN_RECORD(RewardValue, (), (type, heartRewardType, amount))

struct Reward {
    PackType packType = PackType::None;
    RewardValue rewardValue;                // the reward when packType is None
    std::vector<RewardValue> rewardsValue;  // a pack's contents otherwise
};
VORN_RECORD(Reward, (), (packType, rewardValue, rewardsValue))

// A pack gives all of its contents in order, a single reward its rewardValue.
std::vector<RewardValue> FlattenReward(const Reward& reward);
// Record by record, in list order.
std::vector<RewardValue> FlattenRewards(const std::vector<Reward>& rewards);

}  // namespace vorn
