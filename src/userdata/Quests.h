#pragma once
// Daily and weekly quests: unlock, roll-over and creation, the task draw, points, the collected milestone,
// task states, the reroll and the unlock of the daily quest's locked task. Quests are open while unlocked and
// the player's level is at least the quest unlock level; otherwise the getters answer 0, Nune, Lock, false or
// Daily and the setters do nothing.
#include <memory>
#include <optional>
#include <vector>

#include "platform/DateTime.h"
#include "userdata/EventFlags.h"
#include "userdata/configs/QuestConfigs.h"

namespace vorn {

class Quests : public virtual EventFlags {
  public:
    // Opens quests for good and creates both quest records (when the level allows).
    void UnlockQuest();
    int GetQuestUnlockLevel();
    // Roll-over of the record of the type, or its creation: points 0, milestone Nune, a fresh draw, the end
    // moved by whole periods (1 or 7 days) to the first end not earlier than now, keeping its clock time.
    // After the device clock went back more than a period, the end is brought back the same way.
    void SaveDailyQuest();
    void SaveWeeklyQuest();
    // Whether the menu should roll the type over: its end has passed, or lies more than one period ahead
    // (the clock went back). False while closed or without a record.
    bool IsQuestRollOverDue(QuestType questType);
    // A new draw from the type's pool (distinct ids, all Active; the daily draw locks its last task). The
    // list is shorter than taskCount only when the pool is.
    std::vector<TaskData> SaveDailyTasks();
    std::vector<TaskData> SaveWeeklyTasks();
    // The first config entry of the type, null when none.
    std::shared_ptr<const QuestTypeValue> GetQuestTypeConfig(QuestType questType);
    // A copy of the first saved record of the type.
    std::optional<QuestTypeData> GetQuestData(QuestType questType);
    // The default date without a record.
    DateTime GetQuestEndTime(QuestType questType);
    int GetQuestTypePoints(QuestType questType);
    // Adds points, capped at the type's Three milestone.
    void SaveQuestTypePoints(QuestType questType, int points);
    QuestStep GetQuestTypeCollectedStep(QuestType questType);
    void SaveQuestTypeCollectedStep(QuestType questType, QuestStep questStep);
    void SaveTaskState(QuestType questType, int id, TaskState taskState);
    TaskState GetTaskState(QuestType questType, int id);
    int GetTaskPoint(QuestType questType, int id);
    // A daily task, else a weekly task, is Complete.
    bool IsClaimTaskAvailable();
    // The tab the quest page opens on: Daily unless only a weekly task is Complete.
    QuestType GetQuestTypeClaimTaskAvailable();
    // Gives the task another id of the pool that no task of the record holds, points 0, state kept. Nothing
    // when every pool id is held.
    void RerollTask(QuestType questType, int taskId);
    // Once no daily task is Active, the first Lock task becomes Active.
    void UnlockLastDailyTask();

  protected:
    // Quests open in this tree under this config.
    static bool IsQuestOpen(const UserData& data, const QuestConfigs& config);
    static QuestTypeData* FindQuestData(UserData& data, QuestType questType);
    // The daily quest's lock rule on the tree; true when it changed something.
    static bool ApplyDailyUnlock(UserData& data);

  private:
    void SaveQuest(const char* operation, QuestType questType);
    std::vector<TaskData> DrawTasks(QuestType questType);
};

}  // namespace vorn
