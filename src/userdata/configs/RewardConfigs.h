#pragma once
// Which card template shows which reward kind.
#include <string>
#include <vector>

#include "engine/records/Record.h"
#include "meta/rewards/Reward.h"

namespace vorn {

struct PackInfoData {
    RewardType type = RewardType::Coin;
    std::string packInfo;  // the card's template name
};
VORN_RECORD(PackInfoData, (), (type, packInfo))

struct RewardConfigsValue {
    std::vector<PackInfoData> packInfos;         // previews: pass cells, bonus bank, quest milestones
    std::vector<PackInfoData> unclaimedRewards;  // collect pop-ups and the unclaimed pass page
};
VORN_RECORD(RewardConfigsValue, (), (packInfos, unclaimedRewards))

struct RewardConfigs {
    RewardConfigsValue rewardConfigsValue;
};
VORN_RECORD(RewardConfigs, (), (rewardConfigsValue))

}  // namespace vorn
