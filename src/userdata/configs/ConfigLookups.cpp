// The small first-match lookups of the config records.
#include <algorithm>

#include "userdata/configs/AncientClimbConfigs.h"
#include "userdata/configs/BattlePassConfigs.h"
#include "userdata/configs/FeatureConfigs.h"
#include "userdata/configs/IslandQuestConfigs.h"
#include "userdata/configs/ProfileConfigs.h"
#include "userdata/configs/QuestConfigs.h"
#include "userdata/configs/ShopConfigs.h"
#include "userdata/configs/TutorialConfigs.h"

namespace vorn {

namespace {

// Scans from the front, so among duplicates the earliest entry wins, and an empty list or no match
// gives null. The decltype only names the type of front() without calling it, which is why an
// empty list is fine. The pointer leads into the list itself, so callers must keep the config
// alive while they use it.
template <class List, class Match>
auto First(const List& list, Match match) -> decltype(&list.front()) {
    auto it = std::find_if(list.begin(), list.end(), match);
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

// Keys must match exactly, including upper and lower case.
const ShopData* ShopConfigs::FindShopData(std::string_view key) const {
    return First(shopData, [&](const ShopData& entry) { return entry.key == key; });
}
const ShopItemData* ShopConfigs::FindShopItem(std::string_view key) const {
    return First(shopItemData, [&](const ShopItemData& entry) { return entry.key == key; });
}
const OfferData* ShopConfigs::FindOffer(std::string_view key) const {
    return First(offerData, [&](const OfferData& entry) { return entry.key == key; });
}

// The enum type of the argument picks the overload and with it the list that is searched.
const FeatureConfigData* FeatureConfigs::Find(Feature type) const {
    return First(features, [&](const FeatureConfigData& entry) { return entry.type == type; });
}
const PowerUpConfigData* FeatureConfigs::Find(PowerUp type) const {
    return First(powerUps, [&](const PowerUpConfigData& entry) { return entry.type == type; });
}
const BoosterConfigData* FeatureConfigs::Find(Booster type) const {
    return First(boosters, [&](const BoosterConfigData& entry) { return entry.type == type; });
}

// Matches the exact level, not the nearest one below: with entries for levels 3 and 7, asking for
// 5 gives null.
const TutorialData* TutorialConfigs::Find(int level) const {
    return First(tutorialData, [&](const TutorialData& entry) { return entry.level == level; });
}

const AvatarData* ProfileConfigs::Find(int id) const {
    return First(avatars, [&](const AvatarData& entry) { return entry.id == id; });
}

// Also an exact match, so a streak between two listed steps gives null and not the lower step.
const IslandStreakState* IslandQuestValue::FindStreak(int winStreak) const {
    return First(islandStreakState, [&](const IslandStreakState& entry) { return entry.winStreak == winStreak; });
}

const AncientStageValue* AncientClimbValue::FindStage(AncientStage stage) const {
    return First(ancientStages, [&](const AncientStageValue& entry) { return entry.stage == stage; });
}

// Serves as the default initialiser of endTime, so making a BattlePassValue without giving that
// field reads the device clock.
DateTime BattlePassValue::DefaultEndTime() {
    // Local midnight of the device: no offset is known before the device clock is, so read it now.
    std::optional<DateTime> end =
        DateTime::FromLocal(2026, 9, 5, 0, 0, 0, DeviceClock().LocalOffsetMinutes(DeviceClock().Now()));
    // FromLocal may return nothing; a default DateTime then stands in, so the field still gets a
    // value.
    return end ? *end : DateTime{};
}

// The record holds one member for each kind of task, and taskType tells which of them counts. The
// result refers to a member of this object, so it must not outlive it. Goal switches over the same
// types: a new type needs a case in both.
const BaseTask& TaskValue::Task() const {
    // With no default label, compilers that check enum switches can warn when a new type has no
    // case.
    switch (taskType) {
        case TaskType::UsePowerUp:
            return usePowerUpTask;
        case TaskType::UseBooster:
            return useBoosterTask;
        case TaskType::BeatLevel:
            return beatLevelTask;
        case TaskType::BeatLevelLeftTime:
            return beatLevelLeftTimeTask;
        case TaskType::BeatLevelDifficulty:
            return beatLevelDifficultyTask;
        case TaskType::BeatLevelFirstTry:
            return beatLevelFirstTryTask;
        case TaskType::ReachLevel:
            return reachLevelTask;
        case TaskType::CollectAllVorn:
            return collectAllVornTask;
        case TaskType::CollectColorVorn:
            return collectColorVornTask;
        case TaskType::CollectTailVorn:
            return collectTailVornTask;
        case TaskType::SpentAllHeart:
            return spentAllHeartTask;
        case TaskType::PlayLevelForTime:
            return playLevelForTimeTask;
        case TaskType::CollectCoin:
            return collectCoinTask;
        case TaskType::BuyKeepPlaying:
            return buyKeepPlayingTask;
    }
    // Reached only when taskType holds a value outside the cases above; a reference cannot be
    // null, so some member has to be returned.
    return beatLevelTask;
}

// The unit of the goal depends on the type: uses, levels, coins or seconds, for example. Progress
// compared with it has to be counted in the same unit.
int TaskValue::Goal() const {
    switch (taskType) {
        case TaskType::UsePowerUp:
            return usePowerUpTask.useCount;
        case TaskType::UseBooster:
            return useBoosterTask.useCount;
        case TaskType::BeatLevel:
            return beatLevelTask.levelCount;
        case TaskType::BeatLevelLeftTime:
            return beatLevelLeftTimeTask.levelCount;
        case TaskType::BeatLevelDifficulty:
            return beatLevelDifficultyTask.levelCount;
        case TaskType::BeatLevelFirstTry:
            return beatLevelFirstTryTask.levelCount;
        case TaskType::ReachLevel:
            return reachLevelTask.levelValue;
        case TaskType::CollectAllVorn:
            return collectAllVornTask.vornCount;
        case TaskType::CollectColorVorn:
            return collectColorVornTask.vornCount;
        case TaskType::CollectTailVorn:
            return collectTailVornTask.vornCount;
        case TaskType::SpentAllHeart:
            return 0;  // no goal: the task completes at once
        case TaskType::PlayLevelForTime:
            // The config gives minutes but the goal is in seconds: 5 minutes become 300.
            return playLevelForTimeTask.timeMinutes * 60;
        case TaskType::CollectCoin:
            return collectCoinTask.coinCount;
        case TaskType::BuyKeepPlaying:
            return buyKeepPlayingTask.keepPlayCount;
    }
    // A type without a case gets the same 0 as the task that has no goal.
    return 0;
}

// Searches the tasks of this quest type alone, so an id is looked up within its type and not
// across all quests.
const TaskValue* QuestTypeValue::FindTask(int id) const {
    return First(tasks, [&](const TaskValue& entry) { return entry.id == id; });
}

// Gives null when the config lists no entry for the type, so check the result before going on to
// FindTask.
const QuestTypeValue* QuestValue::Find(QuestType type) const {
    return First(questTypes, [&](const QuestTypeValue& entry) { return entry.questType == type; });
}

}  // namespace vorn
