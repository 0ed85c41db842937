#include "userdata/RewardGrant.h"

#include <algorithm>

#include "meta/rewards/RewardReceiver.h"
#include "userdata/ClampedMath.h"

namespace vorn {

std::vector<std::vector<RewardValue>> RewardGrant::Rounds(const std::vector<RewardValue>& rewards) {
    // One entry per (type, heart kind), in the order the kinds first appear.
    std::vector<RewardValue> merged;
    for (const RewardValue& value : rewards) {
        if (value.type == RewardType::KeepPlaying) continue;
        bool heart = value.type == RewardType::Heart;
        auto same = std::find_if(merged.begin(), merged.end(), [&](const RewardValue& kept) {
            return kept.type == value.type && (!heart || kept.heartRewardType == value.heartRewardType);
        });
        if (same == merged.end()) {
            merged.push_back(value);
            if (!heart) merged.back().heartRewardType = HeartRewardType::Count;
        } else if (value.type == RewardType::BattlePass) {
            same->amount = std::max(same->amount, value.amount);  // a heart maximum, not a count
        } else if (value.type != RewardType::RemoveAds) {
            same->amount = AddClamped(same->amount, value.amount);
        }
    }
    // Only hearts can now share a type; each further heart kind needs a round of its own.
    std::vector<std::vector<RewardValue>> rounds;
    for (const RewardValue& value : merged) {
        auto round = std::find_if(rounds.begin(), rounds.end(), [&](const std::vector<RewardValue>& list) {
            return std::none_of(list.begin(), list.end(), [&](const RewardValue& v) { return v.type == value.type; });
        });
        if (round == rounds.end())
            rounds.push_back({value});
        else
            round->push_back(value);
    }
    return rounds;
}

void RewardGrant::ReceiveInFull(const std::vector<RewardValue>& rewards) {
    for (const std::vector<RewardValue>& round : Rounds(rewards)) RewardReceiver::ReceiveData(round);
}

}  // namespace vorn
