/*
 * Describes quests as nested records: QuestConfigs holds a QuestValue, which holds one
 * QuestTypeValue per quest type, each with its own milestones and task pool. A pool entry is a
 * TaskValue, whose taskType says which of its task records counts. Readers go down by lookup,
 * first Find for the quest type and then FindTask for the id, and then use Task() for what all
 * tasks share and Goal() for the amount to reach.
 */
#pragma once
// Daily and weekly quests: per quest type, the number of tasks drawn, the three point milestones and the pool
// the tasks are drawn from. Colours only tint the value in a task's text.
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/records/Record.h"
#include "meta/rewards/Reward.h"
#include "userdata/ColorText.h"
#include "userdata/Enums.h"

namespace vorn {

// The part shared by all the task records below, so that Task() can hand out any of them as one
// type. Code that holds only this base sees the text key, icon and points, not the goal or its
// colours.
struct BaseTask {
    std::string key;   // the task's text in the "QUEST" table
    std::string icon;  // picture under art/
    // Two separate amounts, so one task can count differently for the daily and the weekly quest.
    int dailyPoint = 0;
    int weeklyPoint = 0;
};
VORN_RECORD(BaseTask, (), (key, icon, dailyPoint, weeklyPoint))

struct UsePowerUpTask : BaseTask {
    PowerUp powerUp = PowerUp::None;
    Color powerUpColor;
    int useCount = 0;
    Color countColor;
};
// The second argument names the base record and the third lists only this type's own fields; the
// four fields of BaseTask are not repeated.
VORN_RECORD(UsePowerUpTask, (BaseTask), (powerUp, powerUpColor, useCount, countColor))

struct UseBoosterTask : BaseTask {
    Booster booster = Booster::None;
    Color boosterColor;
    int useCount = 0;
    Color countColor;
};
VORN_RECORD(UseBoosterTask, (BaseTask), (booster, boosterColor, useCount, countColor))

struct BeatLevelTask : BaseTask {
    int levelCount = 0;
    Color countColor;
};
VORN_RECORD(BeatLevelTask, (BaseTask), (levelCount, countColor))

struct BeatLevelLeftTimeTask : BaseTask {
    int levelCount = 0;
    Color countColor;
    // In seconds, and a second condition beside levelCount rather than the goal count itself.
    int leftTimeSeconds = 0;
    Color timeColor;
};
VORN_RECORD(BeatLevelLeftTimeTask, (BaseTask), (levelCount, countColor, leftTimeSeconds, timeColor))

struct BeatLevelDifficultyTask : BaseTask {
    int levelCount = 0;
    Color countColor;
    LevelDifficulty levelDifficulty = LevelDifficulty::Easy;
    Color difficultyColor;
};
VORN_RECORD(BeatLevelDifficultyTask, (BaseTask), (levelCount, countColor, levelDifficulty, difficultyColor))

struct BeatLevelFirstTryTask : BaseTask {
    int levelCount = 0;
    Color countColor;
};
VORN_RECORD(BeatLevelFirstTryTask, (BaseTask), (levelCount, countColor))

struct ReachLevelTask : BaseTask {
    int levelValue = 0;
    Color valueColor;
};
VORN_RECORD(ReachLevelTask, (BaseTask), (levelValue, valueColor))

struct CollectAllVornTask : BaseTask {
    int vornCount = 0;
    Color countColor;
};
VORN_RECORD(CollectAllVornTask, (BaseTask), (vornCount, countColor))

struct CollectColorVornTask : BaseTask {
    ColorType vornType = ColorType::Cream;
    Color vornColor;
    int vornCount = 0;
    Color countColor;
};
VORN_RECORD(CollectColorVornTask, (BaseTask), (vornType, vornColor, vornCount, countColor))

struct CollectTailVornTask : BaseTask {
    int vornCount = 0;
    Color countColor;
};
VORN_RECORD(CollectTailVornTask, (BaseTask), (vornCount, countColor))

struct SpentAllHeartTask : BaseTask {};
// Adds nothing to BaseTask, so the list of own fields is empty.
VORN_RECORD(SpentAllHeartTask, (BaseTask), ())

struct PlayLevelForTimeTask : BaseTask {
    // Minutes here, while Goal() is in seconds for this type: a value of 5 is a goal of 300.
    int timeMinutes = 0;
    Color timeColor;
};
VORN_RECORD(PlayLevelForTimeTask, (BaseTask), (timeMinutes, timeColor))

struct CollectCoinTask : BaseTask {
    int coinCount = 0;
    Color countColor;
};
VORN_RECORD(CollectCoinTask, (BaseTask), (coinCount, countColor))

struct BuyKeepPlayingTask : BaseTask {
    int keepPlayCount = 0;
    Color countColor;
};
VORN_RECORD(BuyKeepPlayingTask, (BaseTask), (keepPlayCount, countColor))

// One pool entry; only the record that matches taskType is read.
struct TaskValue {
    int id = 0;  // unique within its pool
    TaskType taskType = TaskType::UsePowerUp;
    // From here on, one record for each kind of task, fourteen side by side. An entry of one kind
    // still carries the other thirteen, so read through Task() instead of picking a field by hand.
    UsePowerUpTask usePowerUpTask;
    UseBoosterTask useBoosterTask;
    BeatLevelTask beatLevelTask;
    BeatLevelLeftTimeTask beatLevelLeftTimeTask;
    BeatLevelDifficultyTask beatLevelDifficultyTask;
    BeatLevelFirstTryTask beatLevelFirstTryTask;
    ReachLevelTask reachLevelTask;
    CollectAllVornTask collectAllVornTask;
    CollectColorVornTask collectColorVornTask;
    CollectTailVornTask collectTailVornTask;
    SpentAllHeartTask spentAllHeartTask;
    PlayLevelForTimeTask playLevelForTimeTask;
    CollectCoinTask collectCoinTask;
    BuyKeepPlayingTask buyKeepPlayingTask;

    // The record of taskType.
    const BaseTask& Task() const;
    // The goal in the unit of TaskData.points (seconds for PlayLevelForTime); 0 for SpentAllHeart, which has none.
    int Goal() const;
};
// The list repeats the struct's fields by hand, so a new kind of task needs its field in both
// places, besides its TaskType and its case in Task() and Goal().
VORN_RECORD(TaskValue, (),
            (id, taskType, usePowerUpTask, useBoosterTask, beatLevelTask, beatLevelLeftTimeTask,
             beatLevelDifficultyTask, beatLevelFirstTryTask, reachLevelTask, collectAllVornTask, collectColorVornTask,
             collectTailVornTask, spentAllHeartTask, playLevelForTimeTask, collectCoinTask, buyKeepPlayingTask))

struct QuestTypeGift {
    // Which of the milestones this is; Nune is the value an entry has until one is set.
    QuestStep questStep = QuestStep::Nune;
    // Points at which the rewards of this milestone are due.
    int requirePoints = 0;
    std::vector<Reward> rewards;
};
VORN_RECORD(QuestTypeGift, (), (questStep, requirePoints, rewards))

struct QuestTypeValue {
    QuestType questType = QuestType::Daily;
    int taskCount = 5;
    std::vector<QuestTypeGift> questGift;  // One, Two, Three
    std::vector<TaskValue> tasks;

    // Ids are unique within one pool only, so search the pool of the right quest type; the same id
    // in another pool can be another task.
    const TaskValue* FindTask(int id) const;
};
VORN_RECORD(QuestTypeValue, (), (questType, taskCount, questGift, tasks))

struct QuestValue {
    int unlockLevel = 20;
    std::vector<QuestTypeValue> questTypes;

    const QuestTypeValue* Find(QuestType type) const;
};
VORN_RECORD(QuestValue, (), (unlockLevel, questTypes))

struct QuestConfigs {
    QuestValue questValue;
};
VORN_RECORD(QuestConfigs, (), (questValue))

}  // namespace vorn
