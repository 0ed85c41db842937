#pragma once
// The season pass: tiers in walking order, keys per won level, the bonus bank after the last tier.
#include <vector>

#include "engine/records/Record.h"
#include "meta/rewards/Reward.h"
#include "platform/DateTime.h"
#include "userdata/Enums.h"

namespace vorn {

struct TierValue {
    int tier = 0;  // numbered 1..N in list order
    int requireKey = 0;
    Reward freeReward;
    Reward premiumReward;
};
VORN_RECORD(TierValue, (), (tier, requireKey, freeReward, premiumReward))

struct LevelKeyValue {
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    int receiveKey = 0;
    int bonusKey = 0;  // for a win with time to spare
};
VORN_RECORD(LevelKeyValue, (), (difficulty, receiveKey, bonusKey))

struct BonusBank {
    std::vector<Reward> rewards;
};
VORN_RECORD(BonusBank, (), (rewards))

struct BattlePassValue {
    int id = 0;
    // The end of the first season: 2026-09-05 00:00 local time.
    DateTime endTime = DefaultEndTime();
    int unlockLevel = 0;
    std::vector<TierValue> tiers;
    std::vector<LevelKeyValue> levelKeyValue;
    BonusBank bonusBank;

    static DateTime DefaultEndTime();
};
VORN_RECORD(BattlePassValue, (), (id, endTime, unlockLevel, tiers, levelKeyValue, bonusBank))

struct BattlePassConfigs {
    BattlePassValue battlePassValue;
};
VORN_RECORD(BattlePassConfigs, (), (battlePassValue))

}  // namespace vorn
