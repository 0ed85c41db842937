#pragma once
// The one grant of every reward. Each step takes only the first entry of its type (later ones are ignored, not
// added), in the order coins, hearts, power-ups, boosters, no-ads, premium pass, keys; KeepPlaying entries are
// never granted. Every grant sends "UpdatePowerUp", "UpdateBooster" and "UpdateAds"; "UpdateCurrency" and
// "UpdateBattlePass" only when their types are present. Each step is its own save.
#include <vector>

#include "meta/rewards/Reward.h"

namespace vorn {

class RewardReceiver {
  public:
    // The list being granted, kept until the next grant. A listener of the events sent must not start a grant.
    static inline std::vector<RewardValue> receiveData;

    static void ReceiveData(const std::vector<RewardValue>& rewards);
};

}  // namespace vorn
