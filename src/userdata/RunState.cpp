/*
 * Carries one run's values between scenes inside the saved user data tree. Getters read the
 * runtime part directly; setters go through ChangeUserData, whose callback returns true when the
 * tree is to be saved and false when it was left alone. The plain setters share SaveRunField,
 * while the coin, key, crowd and climb setters bring callbacks of their own. Those for keys, crowd
 * and climb also depend on their feature's unlock state, and they fetch the settings before the
 * change starts, so the callback needs only the tree.
 */
#include "userdata/RunState.h"

#include "userdata/ClampedMath.h"
#include "userdata/EventFlags.h"

namespace vorn {

void RunState::SaveRuntimeFirstTimeLoaded(bool state) {
    SaveRunField("SaveRuntimeFirstTimeLoaded", &RuntimeData::isFirstTimeLoaded, state);
}
bool RunState::IsRuntimeFirstTimeLoaded() {
    return ReadUserData()->runtimeData.isFirstTimeLoaded;
}

void RunState::SaveRuntimeLevel(int level) {
    SaveRunField("SaveRuntimeLevel", &RuntimeData::runtimeLevel, level);
}
int RunState::GetRuntimeLevel() {
    return ReadUserData()->runtimeData.runtimeLevel;
}

void RunState::SaveRuntimeScissorBooster(bool state) {
    SaveRunField("SaveRuntimeScissorBooster", &RuntimeData::isScissorBooster, state);
}
bool RunState::GetRuntimeScissorBooster() {
    return ReadUserData()->runtimeData.isScissorBooster;
}

void RunState::SaveRuntimeTimerBooster(bool state) {
    SaveRunField("SaveRuntimeTimerBooster", &RuntimeData::isTimerBooster, state);
}
bool RunState::GetRuntimeTimerBooster() {
    return ReadUserData()->runtimeData.isTimerBooster;
}

void RunState::SaveRuntimeInfinityLevel(bool state) {
    SaveRunField("SaveRuntimeInfinityLevel", &RuntimeData::isInfinityLevel, state);
}
bool RunState::IsRuntimeInfinityLevel() {
    return ReadUserData()->runtimeData.isInfinityLevel;
}

void RunState::SaveRuntimeWinCoin(bool reset, int amount) {
    ChangeUserData("SaveRuntimeWinCoin", [&](UserData& data) {
        int& count = data.runtimeData.newCoinCount;
        // With 30 stored, an amount of 20 gives 50; on reset the amount is ignored.
        count = reset ? 0 : AddClamped(count, amount);
        return true;
    });
}
int RunState::GetRuntimeWinCoin() {
    return ReadUserData()->runtimeData.newCoinCount;
}

void RunState::SaveRuntimeWinKey(bool reset, int amount) {
    EventFlags& flags = *this;
    // The gate covers reset as well: while the pass is locked, a stored key count stays as it is.
    if (!flags.IsBattlePassUnlocked()) return;
    int unlockLevel = flags.GetBattlePassUnlockLevel();
    ChangeUserData("SaveRuntimeWinKey", [&](UserData& data) {
        // The level is taken from the tree being changed, so the test and the write see the same
        // state.
        if (data.privateData.level < unlockLevel) return false;
        int& count = data.runtimeData.newKeyCount;
        count = reset ? 0 : AddClamped(count, amount);
        return true;
    });
}
int RunState::GetRuntimeWinKey() {
    return ReadUserData()->runtimeData.newKeyCount;
}

bool RunState::IsRuntimeIslandQuestFinished() {
    return ReadUserData()->runtimeData.isIslandQuestFinished;
}
bool RunState::IsRuntimeIslandQuestPlayed() {
    return ReadUserData()->runtimeData.isIslandQuestPlayed;
}
int RunState::GetRuntimeIslandQuestCoinCount() {
    return ReadUserData()->runtimeData.islandQuestNewCoinCount;
}

void RunState::SaveRuntimeIslandQuestPlayerCount(bool reset) {
    EventFlags& flags = *this;
    if (!flags.IsIslandQuestUnlocked()) return;
    int unlockLevel = flags.GetIslandQuestUnlockLevel();
    int startCrowd = flags.GetIslandQuestRequirePlayerCount();
    ChangeUserData("SaveRuntimeIslandQuestPlayerCount", [&](UserData& data) {
        if (data.privateData.level < unlockLevel) return false;
        // With a required crowd of 100, reset stores 101; otherwise the quest's present
        // playerCount is copied as it stands.
        data.runtimeData.islandQuestLastPlayerCount =
            reset ? AddClamped(startCrowd, 1) : data.islandQuestData.playerCount;
        return true;
    });
}
int RunState::GetRuntimeIslandQuestPlayerCount() {
    return ReadUserData()->runtimeData.islandQuestLastPlayerCount;
}

void RunState::SaveRuntimeAncientClimbWin(bool state) {
    EventFlags& flags = *this;
    // A win reported while the climb is locked or not started turns into false, so it clears an
    // earlier true instead of being ignored.
    bool value = state && flags.IsAncientClimbUnlocked() && flags.IsAncientClimbStarted();
    int unlockLevel = flags.GetAncientClimbUnlockLevel();
    ChangeUserData("SaveRuntimeAncientClimbWin", [&](UserData& data) {
        // Below the unlock level nothing is written, not even false.
        if (data.privateData.level < unlockLevel || data.runtimeData.isAncientClimbWin == value) return false;
        data.runtimeData.isAncientClimbWin = value;
        return true;
    });
}
bool RunState::IsRuntimeAncientClimbWin() {
    return ReadUserData()->runtimeData.isAncientClimbWin;
}

}  // namespace vorn
