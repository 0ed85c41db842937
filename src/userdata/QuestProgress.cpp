/*
 * Turns play events into progress on the drawn daily and weekly tasks. Each public method names a
 * task type, an amount and a test on the pool entry, and hands them to AdvanceTasks. That method
 * joins two sources by task id: the config's pool holds the goal and the condition, the user
 * record holds the points and the state. Tasks are only marked Complete here; no quest points or
 * rewards are given.
 */
#include "userdata/QuestProgress.h"

#include <algorithm>

#include "userdata/ClampedMath.h"

namespace vorn {

namespace {

// The selector for task types that have no further condition.
bool All(const TaskValue&) {
    return true;
}

}  // namespace

// Walks the pool rather than the player's tasks, since type, condition and goal stand only there.
// Without a config nothing is changed. The locked daily task is freed after the loop, so the event
// that frees it does not also advance it.
void QuestProgress::AdvanceTasks(const char* operation, TaskType taskType, int amount,
                                 const std::function<bool(const TaskValue&)>& selects) {
    std::shared_ptr<const QuestConfigs> config = GetQuestConfigs();
    if (!config) return;
    ChangeUserData(operation, [&](UserData& data) {
        if (!IsQuestOpen(data, *config)) return false;
        bool changed = false;
        for (QuestType questType : {QuestType::Daily, QuestType::Weekly}) {
            // A record is matched only with its own type's pool.
            const QuestTypeValue* pool = config->questValue.Find(questType);
            QuestTypeData* quest = FindQuestData(data, questType);
            if (!pool || !quest) break;
            for (const TaskValue& entry : pool->tasks) {
                if (entry.taskType != taskType || !selects(entry)) continue;
                auto task = std::find_if(quest->tasks.begin(), quest->tasks.end(),
                                         [&](const TaskData& t) { return t.id == entry.id; });
                // A pool entry that was not drawn has no task, and a Lock or Complete task gains
                // nothing, so a finished task cannot be completed twice.
                if (task == quest->tasks.end() || task->state != TaskState::Active) continue;
                if (taskType == TaskType::SpentAllHeart) {
                    task->state = TaskState::Complete;  // no goal: the event itself completes it
                } else {
                    int goal = entry.Goal();
                    // A negative amount counts as 0, so points never fall through it. With goal
                    // 10, points 8 and amount 5, the sum 13 is cut to 10 and the task completes.
                    task->points = std::clamp(AddClamped(task->points, std::max(amount, 0)), 0, goal);
                    if (task->points >= goal) task->state = TaskState::Complete;
                }
                changed = true;
            }
        }
        // Completing the last active daily task frees the locked one within the same save.
        if (changed) ApplyDailyUnlock(data);
        return changed;
    });
}

void QuestProgress::SaveUsePowerUpTaskPoint(PowerUp powerUp) {
    AdvanceTasks("SaveUsePowerUpTaskPoint", TaskType::UsePowerUp, 1,
                 [&](const TaskValue& entry) { return entry.usePowerUpTask.powerUp == powerUp; });
}
void QuestProgress::SaveUseBoosterTaskPoint(Booster booster) {
    AdvanceTasks("SaveUseBoosterTaskPoint", TaskType::UseBooster, 1,
                 [&](const TaskValue& entry) { return entry.useBoosterTask.booster == booster; });
}
void QuestProgress::SaveBeatLevelTaskPoint() {
    AdvanceTasks("SaveBeatLevelTaskPoint", TaskType::BeatLevel, 1, All);
}
// One win can advance several tasks: with 45 seconds left, entries asking for 30 and 45 both gain
// a point, and one asking for 60 does not.
void QuestProgress::SaveBeatLevelLeftTimeTaskPoint(int seconds) {
    AdvanceTasks("SaveBeatLevelLeftTimeTaskPoint", TaskType::BeatLevelLeftTime, 1,
                 [&](const TaskValue& entry) { return entry.beatLevelLeftTimeTask.leftTimeSeconds <= seconds; });
}
void QuestProgress::SaveBeatLevelDifficultyTaskPoint(LevelDifficulty levelDifficulty) {
    AdvanceTasks("SaveBeatLevelDifficultyTaskPoint", TaskType::BeatLevelDifficulty, 1, [&](const TaskValue& entry) {
        return entry.beatLevelDifficultyTask.levelDifficulty == levelDifficulty;
    });
}
void QuestProgress::SaveBeatLevelFirstTryTaskPoint() {
    AdvanceTasks("SaveBeatLevelFirstTryTaskPoint", TaskType::BeatLevelFirstTry, 1, All);
}
void QuestProgress::SaveReachLevelTaskPoint() {
    AdvanceTasks("SaveReachLevelTaskPoint", TaskType::ReachLevel, 1, All);
}
void QuestProgress::SaveCollectAllVornTaskPoint() {
    AdvanceTasks("SaveCollectAllVornTaskPoint", TaskType::CollectAllVorn, 1, All);
}
void QuestProgress::SaveCollectColorVornTaskPoint(ColorType colorType) {
    AdvanceTasks("SaveCollectColorVornTaskPoint", TaskType::CollectColorVorn, 1,
                 [&](const TaskValue& entry) { return entry.collectColorVornTask.vornType == colorType; });
}
void QuestProgress::SaveCollectTailVornTaskPoint() {
    AdvanceTasks("SaveCollectTailVornTaskPoint", TaskType::CollectTailVorn, 1, All);
}
// The amount of 0 is not used, because AdvanceTasks sets this type Complete without counting.
void QuestProgress::SaveSpentAllHeartTaskPoint() {
    AdvanceTasks("SaveSpentAllHeartTaskPoint", TaskType::SpentAllHeart, 0, All);
}
// Here the amount is the seconds themselves, so the task's goal is measured in seconds, not in
// levels played.
void QuestProgress::SavePlayLevelForTimeTaskPoint(int seconds) {
    AdvanceTasks("SavePlayLevelForTimeTaskPoint", TaskType::PlayLevelForTime, seconds, All);
}
void QuestProgress::SaveCollectCoinTaskPoint(int count) {
    AdvanceTasks("SaveCollectCoinTaskPoint", TaskType::CollectCoin, count, All);
}
void QuestProgress::SaveBuyKeepPlayingTaskPoint() {
    AdvanceTasks("SaveBuyKeepPlayingTaskPoint", TaskType::BuyKeepPlaying, 1, All);
}

}  // namespace vorn
