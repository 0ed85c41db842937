/*
 * Runs the island quest: a streak of wins during which a crowd of players shrinks and the reward
 * of each streak step is divided by those left. Starting resets the state and then sets the end
 * time. A counted win raises the streak, shrinks the crowd, pays the share and, at the required
 * streak, begins the win cool-down; a loss begins the lose cool-down. Most steps ask IsCounting
 * first, so once a cool-down flag is set further wins and losses are ignored until a reset.
 */
#include "userdata/IslandQuest.h"

#include <algorithm>
#include <chrono>

#include "platform/Random.h"
#include "userdata/ClampedMath.h"
#include "userdata/RewardGrant.h"

namespace vorn {

namespace {

// Without a config the steps work with the defaults of IslandQuestValue, so callers need no null
// test.
IslandQuestValue ValueOf(const std::shared_ptr<const IslandQuestConfigs>& config) {
    return config ? config->islandQuestValue : IslandQuestValue{};
}

}  // namespace

// The quest counts results only between its start and its first cool-down. The end time is not
// looked at here.
bool IslandQuest::IsCounting(const UserData& data) {
    const IslandQuestData& quest = data.islandQuestData;
    return quest.isUnlocked && quest.isStarted && !quest.isLoseReload && !quest.isWinReload;
}

void IslandQuest::UnlockIslandQuest() {
    ChangeUserData("UnlockIslandQuest", [](UserData& data) {
        if (data.islandQuestData.isUnlocked) return false;
        data.islandQuestData.isUnlocked = true;
        return true;
    });
}

void IslandQuest::SaveIslandQuestStarted() {
    if (!IsIslandQuestUnlocked()) return;
    // Has to precede the change below, since the reset clears isStarted along with the old streak,
    // crowd and times.
    ResetIslandStreakState();
    int unlockLevel = GetIslandQuestUnlockLevel();
    bool started = ChangeUserData("SaveIslandQuestStarted", [&](UserData& data) {
        if (data.privateData.level < unlockLevel) return false;
        data.islandQuestData.isStarted = true;
        return true;
    });
    // The clock runs from a successful start; a player below the unlock level gets no end time.
    if (started) SaveIslandQuestEndTime();
}

void IslandQuest::SaveIslandQuestEndTime() {
    IslandQuestValue value = ValueOf(GetIslandQuestConfigs());
    // The product is taken in double, so a large number of hours cannot overflow an int: 48 hours
    // give 172800 seconds.
    DateTime end = DateTime::Now().AddSeconds(static_cast<double>(value.availableTimeHours) * 3600.0);
    ChangeUserData("SaveIslandQuestEndTime", [&](UserData& data) {
        data.islandQuestData.endTime = end;
        return true;
    });
}

void IslandQuest::SaveIslandQuestWinStreak() {
    IslandQuestValue value = ValueOf(GetIslandQuestConfigs());
    bool counted = ChangeUserData("SaveIslandQuestWinStreak", [&](UserData& data) {
        if (!IsCounting(data) || data.privateData.level < value.unlockLevel) return false;
        int& streak = data.islandQuestData.winStreak;
        // The streak stops at the required number: with 7 required, 6 becomes 7 and 7 stays 7.
        streak = std::min(AddClamped(streak, 1), value.requireWinStreak);
        return true;
    });
    if (!counted) return;
    // The order of these three matters. The crowd must shrink first because the reward is divided
    // by it, and the cool-down comes last because the reward is paid only while the quest still
    // counts.
    SaveIslandQuestPlayerCount();
    SaveIslandQuestStateReward();
    SaveIslandQuestWinReloaded();
}

void IslandQuest::SaveIslandQuestPlayerCount() {
    std::shared_ptr<const IslandQuestConfigs> config = GetIslandQuestConfigs();
    if (!config) return;
    const IslandQuestValue& value = config->islandQuestValue;
    ChangeUserData("SaveIslandQuestPlayerCount", [&](UserData& data) {
        IslandQuestData& quest = data.islandQuestData;
        if (!quest.isUnlocked || data.privateData.level < value.unlockLevel) return false;
        // The step is looked up with the streak already raised by the win; a streak without a step
        // leaves the crowd alone.
        const IslandStreakState* state = value.FindStreak(quest.winStreak);
        if (!state) return false;
        // A minimum at or above the crowd leaves it as it is: the crowd never grows.
        if (state->minimumPlayerCount >= quest.playerCount) return false;
        // Draws the new crowd between the step's minimum and the present crowd. From 100 with a
        // minimum of 60 it might become 75, and the next step then starts from 75.
        quest.playerCount = GameRandom().Int(state->minimumPlayerCount, quest.playerCount);
        return true;
    });
}

void IslandQuest::SaveIslandQuestStateReward() {
    std::shared_ptr<const IslandQuestConfigs> config = GetIslandQuestConfigs();
    if (!config) return;
    std::shared_ptr<const UserData> data = ReadUserData();
    const IslandQuestData& quest = data->islandQuestData;
    // Tested again here because the method can be called on its own, not just after a counted win.
    if (!IsCounting(*data) || data->privateData.level < config->islandQuestValue.unlockLevel) return;
    const IslandStreakState* state = config->islandQuestValue.FindStreak(quest.winStreak);
    if (!state) return;
    int crowd = quest.playerCount;
    // Every entry of the reward is shared, so a pack loses none of its contents.
    std::vector<RewardValue> shares;
    int total = 0;
    for (const RewardValue& value : FlattenReward(state->reward)) {
        // This type is left out of the shares; a reward made of nothing else pays nothing.
        if (value.type == RewardType::KeepPlaying) continue;
        // Whole-number division drops the remainder: 1000 among 300 players gives 3 each, and 200
        // among 300 gives 0. An empty crowd gives 0 instead of dividing by zero.
        RewardValue share{value.type, HeartRewardType::Count, crowd > 0 ? value.amount / crowd : 0};
        total = AddClamped(total, share.amount);
        shares.push_back(share);
    }
    if (shares.empty()) return;
    RewardGrant::ReceiveInFull(shares);
    SaveRuntimeIslandQuestCoinCount(false, total);
}

void IslandQuest::SaveIslandQuestWinReloaded() {
    IslandQuestValue value = ValueOf(GetIslandQuestConfigs());
    std::shared_ptr<const UserData> data = ReadUserData();
    if (!IsCounting(*data)) return;
    // Set after every counted win, even when the streak is still short of the goal and the method
    // returns just below.
    SaveRuntimeIslandQuestPlayed(true);
    if (data->islandQuestData.winStreak < value.requireWinStreak) return;
    // Must run before isWinReload is set: the runtime flag is stored as true only while IsCounting
    // holds, and the cool-down flag ends that.
    SaveRuntimeIslandQuestFinished(true);
    DateTime reload = DateTime::Now() + std::chrono::minutes(value.winReloadTimeMinutes);
    ChangeUserData("SaveIslandQuestWinReloaded", [&](UserData& tree) {
        if (tree.privateData.level < value.unlockLevel) return false;
        tree.islandQuestData.isWinReload = true;
        tree.islandQuestData.reloadTime = reload;
        return true;
    });
}

void IslandQuest::SaveIslandQuestLoseReloaded() {
    IslandQuestValue value = ValueOf(GetIslandQuestConfigs());
    if (!IsCounting(*ReadUserData())) return;
    // Both runtime flags come before isLoseReload for the same reason as on a win. One loss
    // finishes the quest, while the streak and crowd keep their values until the next reset.
    SaveRuntimeIslandQuestPlayed(true);
    SaveRuntimeIslandQuestFinished(true);
    DateTime reload = DateTime::Now() + std::chrono::minutes(value.loseReloadTimeMinutes);
    ChangeUserData("SaveIslandQuestLoseReloaded", [&](UserData& data) {
        if (data.privateData.level < value.unlockLevel) return false;
        data.islandQuestData.isLoseReload = true;
        data.islandQuestData.reloadTime = reload;
        return true;
    });
}

void IslandQuest::SaveRuntimeIslandQuestPlayed(bool state) {
    int unlockLevel = GetIslandQuestUnlockLevel();
    ChangeUserData("SaveRuntimeIslandQuestPlayed", [&](UserData& data) {
        if (data.privateData.level < unlockLevel) return false;
        // A request for true is stored as false when the quest is not counting; a request for
        // false always clears the flag.
        data.runtimeData.isIslandQuestPlayed = state && IsCounting(data);
        return true;
    });
}

void IslandQuest::SaveRuntimeIslandQuestFinished(bool state) {
    int unlockLevel = GetIslandQuestUnlockLevel();
    ChangeUserData("SaveRuntimeIslandQuestFinished", [&](UserData& data) {
        if (data.privateData.level < unlockLevel) return false;
        data.runtimeData.isIslandQuestFinished = state && IsCounting(data);
        return true;
    });
}

void IslandQuest::SaveRuntimeIslandQuestCoinCount(bool reset, int value) {
    int unlockLevel = GetIslandQuestUnlockLevel();
    ChangeUserData("SaveRuntimeIslandQuestCoinCount", [&](UserData& data) {
        if (!data.islandQuestData.isUnlocked || data.privateData.level < unlockLevel) return false;
        int& count = data.runtimeData.islandQuestNewCoinCount;
        // With reset set, the value is ignored and the count returns to 0; otherwise the value is
        // added to what is there.
        count = reset ? 0 : AddClamped(count, value);
        return true;
    });
}

void IslandQuest::ResetIslandStreakState() {
    // The full crowd comes from the config or its default, so a new quest starts from that number
    // and not from what the last one left.
    int crowd = GetIslandQuestRequirePlayerCount();
    ChangeUserData("ResetIslandStreakState", [&](UserData& data) {
        IslandQuestData& quest = data.islandQuestData;
        quest.isStarted = false;
        quest.isLoseReload = false;
        quest.isWinReload = false;
        quest.playerCount = crowd;
        quest.reloadTime = DateTime{};
        quest.endTime = DateTime{};
        quest.winStreak = 0;
        return true;
    });
}

std::shared_ptr<const IslandStreakState> IslandQuest::GetIslandStreakState(int streak) {
    std::shared_ptr<const IslandQuestConfigs> config = GetIslandQuestConfigs();
    if (!config) return nullptr;
    const IslandStreakState* state = config->islandQuestValue.FindStreak(streak);
    if (!state) return nullptr;
    // Shares ownership of the whole config while pointing at one step inside it, so the step stays
    // valid for as long as the caller holds the result.
    return {config, state};
}

// Gives the step's whole reward, before any division by the crowd; an empty Reward when the streak
// has no step.
Reward IslandQuest::GetIslandQuestStateReward(int streak) {
    std::shared_ptr<const IslandStreakState> state = GetIslandStreakState(streak);
    return state ? state->reward : Reward{};
}

int IslandQuest::GetIslandQuestWinStreak() {
    return ReadUserData()->islandQuestData.winStreak;
}
int IslandQuest::GetIslandQuestPlayerCount() {
    return ReadUserData()->islandQuestData.playerCount;
}
DateTime IslandQuest::GetIslandQuestEndTime() {
    return ReadUserData()->islandQuestData.endTime;
}
DateTime IslandQuest::GetIslandQuestReloadTime() {
    return ReadUserData()->islandQuestData.reloadTime;
}

}  // namespace vorn
