#pragma once
// Grants a whole reward list. The reward receiver takes only the first entry of each type in one grant, so a
// pack holding two coin entries, or hearts both as a count and as hours, would lose the later ones. This grant
// adds entries of the same kind together and hands the receiver as many one-entry-per-type lists as needed.
#include <vector>

#include "meta/rewards/Reward.h"

namespace vorn {

class RewardGrant {
  public:
    // The lists that RewardReceiver::ReceiveData is given, in order: amounts of the same type (and heart kind)
    // summed without wrapping, the larger heart maximum of two premium passes, no-ads once, KeepPlaying left out
    // (continuation seconds are the level's business, never a grant).
    static std::vector<std::vector<RewardValue>> Rounds(const std::vector<RewardValue>& rewards);
    // Grants every entry through RewardReceiver::ReceiveData, one call per round; nothing for an empty list.
    static void ReceiveInFull(const std::vector<RewardValue>& rewards);
};

}  // namespace vorn
