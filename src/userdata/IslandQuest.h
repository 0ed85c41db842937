#pragma once
// The island quest: a win-streak event against a simulated crowd. Every counted win adds one to the streak,
// shrinks the crowd to a random size and grants that step's reward divided by the crowd; a lost level, or the
// full streak, ends the quest with a cool-down. "Counting": unlocked and started, in neither cool-down.
// "Reached": the player's level is at least the unlock level.
#include <memory>

#include "platform/DateTime.h"
#include "userdata/EventFlags.h"
#include "userdata/configs/IslandQuestConfigs.h"

namespace vorn {

class IslandQuest : public virtual EventFlags {
  public:
    void UnlockIslandQuest();
    // Resets the quest, then (when reached) starts it and opens its window; nothing unless unlocked.
    void SaveIslandQuestStarted();
    // endTime = now + availableTimeHours.
    void SaveIslandQuestEndTime();
    // The win step, only while counting and reached: the streak + 1 (capped), the crowd, the share, the end.
    void SaveIslandQuestWinStreak();
    // The crowd drawn from [the streak's minimum, the crowd); it never grows. Only while unlocked and reached.
    void SaveIslandQuestPlayerCount();
    // Grants the streak's reward divided by the crowd (every entry of a pack alike) and adds the share to the
    // run's island coins. Part of the win step: only while counting and reached, so a cool-down grants nothing.
    void SaveIslandQuestStateReward();
    // Marks the level played; at the full streak also finished, with the win cool-down (when reached).
    void SaveIslandQuestWinReloaded();
    // The loss step, only while counting: played and finished, and (when reached) the lose cool-down.
    void SaveIslandQuestLoseReloaded();
    // `state` while counting, else false; written only when reached.
    void SaveRuntimeIslandQuestPlayed(bool state);
    void SaveRuntimeIslandQuestFinished(bool state);
    // Only while unlocked and reached: 0 with reset, else + value.
    void SaveRuntimeIslandQuestCoinCount(bool reset, int value);
    // Not started, no cool-down, streak 0, the full crowd, no dates; isUnlocked stays.
    void ResetIslandStreakState();
    // The first entry of that streak, null when none (refused when the config is loaded).
    std::shared_ptr<const IslandStreakState> GetIslandStreakState(int streak);
    // A reward of nothing (0 coins) without an entry.
    Reward GetIslandQuestStateReward(int streak);
    int GetIslandQuestWinStreak();
    int GetIslandQuestPlayerCount();
    DateTime GetIslandQuestEndTime();
    DateTime GetIslandQuestReloadTime();

  private:
    static bool IsCounting(const UserData& data);
};

}  // namespace vorn
