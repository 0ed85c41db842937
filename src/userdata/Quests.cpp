/*
 * Holds the daily and weekly quests: their periods, the drawn tasks, the points and the collected
 * step. Tasks are drawn from the config's pool and stored in the user record by id, so readers
 * need both sources, and most operations do nothing or answer with a neutral value until the quest
 * is open. UnlockQuest sets the flag and then makes both records; later SaveQuest replaces a
 * record's contents when a period rolls over, which IsQuestRollOverDue detects. A daily draw ends
 * with a locked task, which ApplyDailyUnlock frees once no daily task is Active.
 */
#include "userdata/Quests.h"

#include <algorithm>
#include <chrono>

#include "platform/Random.h"
#include "userdata/ClampedMath.h"

namespace vorn {

namespace {

// Each type other than Weekly gets one day.
DateTime::Ticks Period(QuestType questType) {
    return std::chrono::days(questType == QuestType::Weekly ? 7 : 1);
}

// The end of the period that holds now, on the grid of `end`: not earlier than now, less than a period after.
DateTime AlignedEnd(DateTime end, const DateTime& now, DateTime::Ticks period) {
    // Adding a period less one tick rounds the division up. With a one-day period and an end 50
    // hours ago, the steps are 3 and the new end lies 22 hours ahead, at the same time of day as
    // before.
    if (end < now) {
        std::int64_t steps = ((now - end) + period - DateTime::Ticks(1)) / period;
        return end + period * steps;
    }
    // Here the division rounds down, so the end does not pass behind now: 60 hours ahead with a
    // one-day period gives 2 steps and an end 12 hours ahead.
    if (end - now > period) {
        std::int64_t steps = (end - now) / period;  // the clock went back
        return end - period * steps;
    }
    return end;
}

// The pointer leads into the given record and is good only while that record lives and its task
// list is unchanged.
const TaskData* FindTask(const QuestTypeData& quest, int id) {
    auto it = std::find_if(quest.tasks.begin(), quest.tasks.end(), [&](const TaskData& t) { return t.id == id; });
    return it == quest.tasks.end() ? nullptr : &*it;
}

// A null quest has no task in any state, so callers can pass the result of QuestOf unchecked.
bool HasState(const QuestTypeData* quest, TaskState state) {
    return quest &&
           std::any_of(quest->tasks.begin(), quest->tasks.end(), [&](const TaskData& t) { return t.state == state; });
}

// The read-only twin of FindQuestData, for the data that ReadUserData returns.
const QuestTypeData* QuestOf(const UserData& data, QuestType questType) {
    const auto& types = data.questData.questTypes;
    auto it =
        std::find_if(types.begin(), types.end(), [&](const QuestTypeData& q) { return q.questType == questType; });
    return it == types.end() ? nullptr : &*it;
}

// Pool entries whose ids no task of `taken` holds, in pool order. Drawing among them is the same uniform
// choice as drawing pool indexes until a free one comes up, but it cannot loop for ever on a small pool.
std::vector<const TaskValue*> FreeEntries(const QuestTypeValue& pool, const std::vector<TaskData>& taken) {
    std::vector<const TaskValue*> free;
    for (const TaskValue& entry : pool.tasks) {
        bool held = std::any_of(taken.begin(), taken.end(), [&](const TaskData& t) { return t.id == entry.id; });
        // An id listed twice in the pool is offered once, so it has no double chance and cannot be
        // drawn twice: pool ids 3, 5, 5, 7 with 3 taken leave 5 and 7.
        bool listed = std::any_of(free.begin(), free.end(), [&](const TaskValue* f) { return f->id == entry.id; });
        if (!held && !listed) free.push_back(&entry);
    }
    return free;
}

}  // namespace

// The common gate of the quest operations. Both halves are needed: the flag can be set while the
// level is still below the config's unlock level.
bool Quests::IsQuestOpen(const UserData& data, const QuestConfigs& config) {
    return data.questData.isUnlocked && data.privateData.level >= config.questValue.unlockLevel;
}

QuestTypeData* Quests::FindQuestData(UserData& data, QuestType questType) {
    auto& types = data.questData.questTypes;
    auto it =
        std::find_if(types.begin(), types.end(), [&](const QuestTypeData& q) { return q.questType == questType; });
    return it == types.end() ? nullptr : &*it;
}

// Changes the data in place without saving, so it can run inside another operation's callback, as
// in AdvanceTasks. States of Complete, Complete, Lock become Complete, Complete, Active; a second
// call then finds an Active task and returns false.
bool Quests::ApplyDailyUnlock(UserData& data) {
    QuestTypeData* daily = FindQuestData(data, QuestType::Daily);
    if (!daily || HasState(daily, TaskState::Active)) return false;
    auto locked = std::find_if(daily->tasks.begin(), daily->tasks.end(),
                               [](const TaskData& t) { return t.state == TaskState::Lock; });
    if (locked == daily->tasks.end()) return false;
    locked->state = TaskState::Active;
    return true;
}

void Quests::UnlockQuest() {
    bool unlocked = ChangeUserData("UnlockQuest", [](UserData& data) {
        if (data.questData.isUnlocked) return false;
        data.questData.isUnlocked = true;
        return true;
    });
    // The flag must be stored first, since SaveQuest tests it through IsQuestOpen. On a repeated
    // unlock the return here keeps the running quests from being drawn anew. Below the unlock
    // level both calls make no record, and IsQuestRollOverDue reports it as due later.
    if (!unlocked) return;
    SaveDailyQuest();
    SaveWeeklyQuest();
}

int Quests::GetQuestUnlockLevel() {
    std::shared_ptr<const QuestConfigs> config = GetQuestConfigs();
    // Without a config, the default unlock level of QuestValue answers.
    return (config ? config->questValue : QuestValue{}).unlockLevel;
}

void Quests::SaveDailyQuest() {
    SaveQuest("SaveDailyQuest", QuestType::Daily);
}
void Quests::SaveWeeklyQuest() {
    SaveQuest("SaveWeeklyQuest", QuestType::Weekly);
}

// Starts a period for one type. It does not ask whether the old one is over: a call in mid-period
// keeps the end time but still drops the points, the collected step and the tasks. Callers that
// only want a roll-over ask IsQuestRollOverDue first.
void Quests::SaveQuest(const char* operation, QuestType questType) {
    std::shared_ptr<const QuestConfigs> config = GetQuestConfigs();
    if (!config) return;
    DateTime now = DateTime::Now();
    ChangeUserData(operation, [&](UserData& data) {
        if (!IsQuestOpen(data, *config)) return false;
        QuestTypeData* quest = FindQuestData(data, questType);
        if (quest) {
            // An existing record stays on its own grid, so a player who returns late does not
            // shift the hour at which the quest renews.
            quest->endTime = AlignedEnd(quest->endTime, now, Period(questType));
        } else {
            // The pointer into the vector stays good for the writes below, because nothing else is
            // added to questTypes before they are done.
            quest = &data.questData.questTypes.emplace_back();
            quest->questType = questType;
            quest->endTime = now + Period(questType);
        }
        quest->points = 0;
        quest->collectedStep = QuestStep::Nune;
        quest->tasks = DrawTasks(questType);
        return true;
    });
}

bool Quests::IsQuestRollOverDue(QuestType questType) {
    std::shared_ptr<const QuestConfigs> config = GetQuestConfigs();
    if (!config) return false;
    std::shared_ptr<const UserData> data = ReadUserData();
    if (!IsQuestOpen(*data, *config)) return false;
    const QuestTypeData* quest = QuestOf(*data, questType);
    if (!quest) return true;  // opened below the unlock level: the record is still to be made
    DateTime now = DateTime::Now();
    // The same two bounds that make AlignedEnd move the end. Right after SaveQuest the end lies
    // between now and one period ahead, so the quest is not due again at once.
    return quest->endTime < now || quest->endTime - now > Period(questType);
}

// Returns a fresh draw and stores nothing; the tasks reach the user record through SaveQuest.
std::vector<TaskData> Quests::SaveDailyTasks() {
    return DrawTasks(QuestType::Daily);
}
std::vector<TaskData> Quests::SaveWeeklyTasks() {
    return DrawTasks(QuestType::Weekly);
}

// Draws without repeats by collecting the free entries again after each pick. A missing config or
// pool gives an empty list.
std::vector<TaskData> Quests::DrawTasks(QuestType questType) {
    std::vector<TaskData> tasks;
    std::shared_ptr<const QuestTypeValue> pool = GetQuestTypeConfig(questType);
    if (!pool) return tasks;
    while (static_cast<int>(tasks.size()) < pool->taskCount) {
        std::vector<const TaskValue*> free = FreeEntries(*pool, tasks);
        if (free.empty()) break;  // refused when the config is loaded; a short list beats a hang
        const TaskValue* entry = free[static_cast<std::size_t>(GameRandom().Int(0, static_cast<int>(free.size())))];
        tasks.push_back(TaskData{questType, entry->id, 0, TaskState::Active});
    }
    // The last one drawn is held back: with a task count of 4, three start Active and the fourth
    // waits for ApplyDailyUnlock. Weekly tasks all start Active.
    if (questType == QuestType::Daily && !tasks.empty()) tasks.back().state = TaskState::Lock;
    return tasks;
}

std::shared_ptr<const QuestTypeValue> Quests::GetQuestTypeConfig(QuestType questType) {
    std::shared_ptr<const QuestConfigs> config = GetQuestConfigs();
    if (!config) return nullptr;
    const QuestTypeValue* entry = config->questValue.Find(questType);
    if (!entry) return nullptr;
    // The result points at the entry but shares ownership of the whole config, so the entry
    // outlives the local pointer.
    return {config, entry};
}

std::optional<QuestTypeData> Quests::GetQuestData(QuestType questType) {
    const QuestTypeData* quest = QuestOf(*ReadUserData(), questType);
    if (!quest) return std::nullopt;
    return *quest;
}

DateTime Quests::GetQuestEndTime(QuestType questType) {
    const QuestTypeData* quest = QuestOf(*ReadUserData(), questType);
    return quest ? quest->endTime : DateTime{};
}

// Closed quests report 0 even when a record with points is stored.
int Quests::GetQuestTypePoints(QuestType questType) {
    std::shared_ptr<const QuestConfigs> config = GetQuestConfigs();
    std::shared_ptr<const UserData> data = ReadUserData();
    if (!config || !IsQuestOpen(*data, *config)) return 0;
    const QuestTypeData* quest = QuestOf(*data, questType);
    return quest ? quest->points : 0;
}

// Adds to the points rather than setting them.
void Quests::SaveQuestTypePoints(QuestType questType, int points) {
    std::shared_ptr<const QuestConfigs> config = GetQuestConfigs();
    std::shared_ptr<const QuestTypeValue> type = GetQuestTypeConfig(questType);
    if (!config || !type) return;
    // The iterator leads into the gift list that `type` keeps alive, so it can be used inside the
    // callback.
    auto three = std::find_if(type->questGift.begin(), type->questGift.end(),
                              [](const QuestTypeGift& gift) { return gift.questStep == QuestStep::Three; });
    ChangeUserData("SaveQuestTypePoints", [&](UserData& data) {
        QuestTypeData* quest = FindQuestData(data, questType);
        if (!IsQuestOpen(data, *config) || !quest) return false;
        int sum = AddClamped(quest->points, points);
        // The points stop at what the third gift requires: with 100 required, 90 plus 20 gives
        // 100. Without such a gift only AddClamped bounds the sum.
        quest->points = three == type->questGift.end() ? sum : std::min(sum, three->requirePoints);
        return true;
    });
}

QuestStep Quests::GetQuestTypeCollectedStep(QuestType questType) {
    std::shared_ptr<const QuestConfigs> config = GetQuestConfigs();
    std::shared_ptr<const UserData> data = ReadUserData();
    if (!config || !IsQuestOpen(*data, *config)) return QuestStep::Nune;
    const QuestTypeData* quest = QuestOf(*data, questType);
    return quest ? quest->collectedStep : QuestStep::Nune;
}

void Quests::SaveQuestTypeCollectedStep(QuestType questType, QuestStep questStep) {
    std::shared_ptr<const QuestConfigs> config = GetQuestConfigs();
    if (!config) return;
    ChangeUserData("SaveQuestTypeCollectedStep", [&](UserData& data) {
        QuestTypeData* quest = FindQuestData(data, questType);
        // Storing the step already held is no change, so it causes no save.
        if (!IsQuestOpen(data, *config) || !quest || quest->collectedStep == questStep) return false;
        quest->collectedStep = questStep;
        return true;
    });
}

// Sets just this task. The locked daily task is not freed here, even when the last Active one
// changes; UnlockLastDailyTask does that.
void Quests::SaveTaskState(QuestType questType, int id, TaskState taskState) {
    std::shared_ptr<const QuestConfigs> config = GetQuestConfigs();
    if (!config) return;
    ChangeUserData("SaveTaskState", [&](UserData& data) {
        QuestTypeData* quest = FindQuestData(data, questType);
        if (!IsQuestOpen(data, *config) || !quest) return false;
        auto task =
            std::find_if(quest->tasks.begin(), quest->tasks.end(), [&](const TaskData& t) { return t.id == id; });
        if (task == quest->tasks.end() || task->state == taskState) return false;
        task->state = taskState;
        return true;
    });
}

// Lock is also the answer for a closed quest, a missing record and an unknown id, so it does not
// prove that the task exists.
TaskState Quests::GetTaskState(QuestType questType, int id) {
    std::shared_ptr<const QuestConfigs> config = GetQuestConfigs();
    std::shared_ptr<const UserData> data = ReadUserData();
    if (!config || !IsQuestOpen(*data, *config)) return TaskState::Lock;
    const QuestTypeData* quest = QuestOf(*data, questType);
    const TaskData* task = quest ? FindTask(*quest, id) : nullptr;
    return task ? task->state : TaskState::Lock;
}

int Quests::GetTaskPoint(QuestType questType, int id) {
    std::shared_ptr<const QuestConfigs> config = GetQuestConfigs();
    std::shared_ptr<const UserData> data = ReadUserData();
    if (!config || !IsQuestOpen(*data, *config)) return 0;
    const QuestTypeData* quest = QuestOf(*data, questType);
    const TaskData* task = quest ? FindTask(*quest, id) : nullptr;
    return task ? task->points : 0;
}

bool Quests::IsClaimTaskAvailable() {
    std::shared_ptr<const QuestConfigs> config = GetQuestConfigs();
    std::shared_ptr<const UserData> data = ReadUserData();
    if (!config || !IsQuestOpen(*data, *config)) return false;
    return HasState(QuestOf(*data, QuestType::Daily), TaskState::Complete) ||
           HasState(QuestOf(*data, QuestType::Weekly), TaskState::Complete);
}

// Daily wins when both types hold a Complete task. It is also the answer when neither does, so ask
// IsClaimTaskAvailable first to tell the two cases apart.
QuestType Quests::GetQuestTypeClaimTaskAvailable() {
    std::shared_ptr<const QuestConfigs> config = GetQuestConfigs();
    std::shared_ptr<const UserData> data = ReadUserData();
    if (!config || !IsQuestOpen(*data, *config)) return QuestType::Daily;
    if (HasState(QuestOf(*data, QuestType::Daily), TaskState::Complete)) return QuestType::Daily;
    if (HasState(QuestOf(*data, QuestType::Weekly), TaskState::Complete)) return QuestType::Weekly;
    return QuestType::Daily;
}

// Swaps one task for another pool entry in the same place of the list. With pool ids 1 to 5 and
// tasks 1, 2 and 3, rerolling 2 gives 4 or 5.
void Quests::RerollTask(QuestType questType, int taskId) {
    std::shared_ptr<const QuestConfigs> config = GetQuestConfigs();
    std::shared_ptr<const QuestTypeValue> pool = GetQuestTypeConfig(questType);
    if (!config || !pool) return;
    ChangeUserData("RerollTask", [&](UserData& data) {
        QuestTypeData* quest = FindQuestData(data, questType);
        if (!IsQuestOpen(data, *config) || !quest) return false;
        auto task =
            std::find_if(quest->tasks.begin(), quest->tasks.end(), [&](const TaskData& t) { return t.id == taskId; });
        if (task == quest->tasks.end()) return false;
        // The task's own id is held too, so it never comes back.
        std::vector<const TaskValue*> free = FreeEntries(*pool, quest->tasks);
        // When the tasks already hold each id of the pool, the old task stays with its points.
        if (free.empty()) return false;
        task->id = free[static_cast<std::size_t>(GameRandom().Int(0, static_cast<int>(free.size())))]->id;
        // The points were earned towards the old entry's goal, so the new one starts from 0.
        task->points = 0;
        return true;
    });
}

void Quests::UnlockLastDailyTask() {
    std::shared_ptr<const QuestConfigs> config = GetQuestConfigs();
    if (!config) return;
    // The gate is tested first, because ApplyDailyUnlock does not check it and would change the
    // data of a closed quest.
    ChangeUserData("UnlockLastDailyTask",
                   [&](UserData& data) { return IsQuestOpen(data, *config) && ApplyDailyUnlock(data); });
}

}  // namespace vorn
