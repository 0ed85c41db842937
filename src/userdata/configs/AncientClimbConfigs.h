/*
 * Describes a timed climb as a start reward and a list of stages, each with its own win goal,
 * field of racers and reward.
 */
#pragma once
#include <vector>

#include "engine/records/Record.h"
#include "meta/rewards/Reward.h"
#include "userdata/Enums.h"

namespace vorn {

struct AncientStageValue {
    AncientStage stage = AncientStage::None;
    int requireLevel = 5;   // wins that clear the stage
    int requirePlayer = 5;  // racers, the player included
    Reward reward;
};
VORN_RECORD(AncientStageValue, (), (stage, requireLevel, requirePlayer, reward))

struct AncientClimbValue {
    int unlockLevel = 100;
    // Fractions are allowed: 1.5 is 90 minutes.
    float availableTimeHours = 24.0f;
    Reward startReward;
    std::vector<AncientStageValue> ancientStages;

    // Gives null for a stage that is not listed; otherwise the pointer leads into ancientStages
    // and must not outlive this record or a change to that list.
    const AncientStageValue* FindStage(AncientStage stage) const;
};
VORN_RECORD(AncientClimbValue, (), (unlockLevel, availableTimeHours, startReward, ancientStages))

struct AncientClimbConfigs {
    AncientClimbValue ancientClimbValue;
};
VORN_RECORD(AncientClimbConfigs, (), (ancientClimbValue))

}  // namespace vorn
