/*
 * Settings of the island quest as nested records: the root holds one value record, which holds the
 * limits, the timers and the list of streak steps that FindStreak looks up by win streak.
 */
#pragma once
#include <vector>

#include "engine/records/Record.h"
#include "meta/rewards/Reward.h"

namespace vorn {

// One step of the streak; only reward.rewardValue counts.
struct IslandStreakState {
    int winStreak = 0;
    int minimumPlayerCount = 0;
    bool isReward = false;  // not read
    Reward reward;
};
VORN_RECORD(IslandStreakState, (), (winStreak, minimumPlayerCount, isReward, reward))

struct IslandQuestValue {
    int unlockLevel = 50;
    int requireWinStreak = 7;
    int requirePlayerCount = 100;
    // Hours here but minutes in the two fields below: the defaults are 24 h, half an hour and 3 h
    // 40 min, so convert before comparing them.
    float availableTimeHours = 24.0f;
    int loseReloadTimeMinutes = 30;
    int winReloadTimeMinutes = 220;
    std::vector<IslandStreakState> islandStreakState;

    const IslandStreakState* FindStreak(int winStreak) const;
};
VORN_RECORD(IslandQuestValue, (),
            (unlockLevel, requireWinStreak, requirePlayerCount, availableTimeHours, loseReloadTimeMinutes,
             winReloadTimeMinutes, islandStreakState))

struct IslandQuestConfigs {
    IslandQuestValue islandQuestValue;
};
VORN_RECORD(IslandQuestConfigs, (), (islandQuestValue))

}  // namespace vorn
