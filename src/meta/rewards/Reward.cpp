/*
 * Unpacks authored rewards into one flat list, leaving repeated kinds as separate entries.
 */
#include "meta/rewards/Reward.h"

namespace vorn {

std::vector<RewardValue> FlattenReward(const Reward& reward) {
    // An empty pack yields an empty list; its rewardValue is not used instead.
    if (reward.packType != PackType::None) return reward.rewardsValue;
    return {reward.rewardValue};
}

std::vector<RewardValue> FlattenRewards(const std::vector<Reward>& rewards) {
    std::vector<RewardValue> values;
    for (const Reward& reward : rewards) {
        std::vector<RewardValue> part = FlattenReward(reward);
        values.insert(values.end(), part.begin(), part.end());
    }
    return values;
}

}  // namespace vorn
