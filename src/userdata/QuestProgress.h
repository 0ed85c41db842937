#pragma once
// Play advances the drawn quest tasks: one operation per task kind. Each advances every Active task of its
// kind (and of the argument, where it has one), daily first, then weekly, by the amount up to the task's goal,
// marks a task that reaches its goal Complete, saves once, and unlocks the daily quest's locked task when no
// daily task is left Active. Nothing happens while quests are closed.
#include <functional>

#include "userdata/Quests.h"

namespace vorn {

class QuestProgress : public virtual Quests {
  public:
    void SaveUsePowerUpTaskPoint(PowerUp powerUp);
    void SaveUseBoosterTaskPoint(Booster booster);
    void SaveBeatLevelTaskPoint();
    // Tasks whose leftTimeSeconds is at most the seconds left.
    void SaveBeatLevelLeftTimeTaskPoint(int seconds);
    void SaveBeatLevelDifficultyTaskPoint(LevelDifficulty levelDifficulty);
    void SaveBeatLevelFirstTryTaskPoint();
    void SaveReachLevelTaskPoint();
    void SaveCollectAllVornTaskPoint();
    void SaveCollectColorVornTaskPoint(ColorType colorType);
    void SaveCollectTailVornTaskPoint();
    // Completes the task at once; its points stay.
    void SaveSpentAllHeartTaskPoint();
    // Seconds of the level's time limit.
    void SavePlayLevelForTimeTaskPoint(int seconds);
    void SaveCollectCoinTaskPoint(int count);
    void SaveBuyKeepPlayingTaskPoint();

  private:
    // The one mechanism behind the fourteen: `selects` tests a pool entry of `taskType`.
    void AdvanceTasks(const char* operation, TaskType taskType, int amount,
                      const std::function<bool(const TaskValue&)>& selects);
};

}  // namespace vorn
