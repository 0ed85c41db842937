/*
 * Keeps win counters in profileData and on/off flags in unlockedData, both parts of one saved user
 * record. Writers change the record inside a ChangeUserData callback, whose result tells whether
 * there is a change to save; getters read the current record. SaveFirstTryWin and
 * SaveLastTriedLevel share lastTriedLevel, so the order of those two calls decides whether a win
 * is counted.
 */
#include "userdata/PlayStatistics.h"

#include <algorithm>

#include "userdata/ClampedMath.h"

namespace vorn {

void PlayStatistics::SaveWinStats(bool win) {
    ChangeUserData("SaveWinStats", [&](UserData& data) {
        int& streak = data.profileData.winStreak;
        streak = win ? AddClamped(streak, 1) : 0;
        return true;
    });
    // Must come after the streak's own change, because it compares the stored values: with streak
    // and longest both at 4, a win makes the streak 5, and only then can the longest become 5.
    SaveLongestWinStreak();
}

void PlayStatistics::SaveLongestWinStreak() {
    ChangeUserData("SaveLongestWinStreak", [](UserData& data) {
        ProfileData& profile = data.profileData;
        profile.longestWinStreak = std::max(profile.longestWinStreak, profile.winStreak);
        return true;
    });
}

int PlayStatistics::GetWinStreak() {
    return ReadUserData()->profileData.winStreak;
}
int PlayStatistics::GetLongestWinStreak() {
    return ReadUserData()->profileData.longestWinStreak;
}

void PlayStatistics::SaveLastTriedLevel(int level) {
    ChangeUserData("SaveLastTriedLevel", [&](UserData& data) {
        data.profileData.lastTriedLevel = level;
        return true;
    });
}

int PlayStatistics::GetLastTriedLevel() {
    return ReadUserData()->profileData.lastTriedLevel;
}

void PlayStatistics::SaveFirstTryWin(int level) {
    ChangeUserData("SaveFirstTryWin", [&](UserData& data) {
        ProfileData& profile = data.profileData;
        // Raising the mark to the won level below keeps a repeat from counting: with the mark at
        // 7, a win of level 8 counts and sets 8, and a second win of 8 is refused here.
        if (profile.lastTriedLevel >= level) return false;
        profile.firstTryWin = AddClamped(profile.firstTryWin, 1);
        profile.lastTriedLevel = level;
        return true;
    });
}

int PlayStatistics::GetFirstTryWin() {
    return ReadUserData()->profileData.firstTryWin;
}

void PlayStatistics::SaveCollectedCharacter(int amount) {
    ChangeUserData("SaveCollectedCharacter", [&](UserData& data) {
        data.profileData.collectedCharacter = AddClamped(data.profileData.collectedCharacter, amount);
        return true;
    });
}

int PlayStatistics::GetCollectedCharacter() {
    return ReadUserData()->profileData.collectedCharacter;
}

namespace {

// The result is passed on as the callback's own, so an unchanged flag causes no save.
bool SetFlag(bool& flag, bool value) {
    if (flag == value) return false;
    flag = value;
    return true;
}

}  // namespace

void PlayStatistics::SaveMenuState(bool menuState) {
    ChangeUserData("SaveMenuState", [&](UserData& data) { return SetFlag(data.unlockedData.menuState, menuState); });
}
bool PlayStatistics::GetMenuState() {
    return ReadUserData()->unlockedData.menuState;
}

void PlayStatistics::SaveRemoveAds(bool state) {
    ChangeUserData("SaveRemoveAds", [&](UserData& data) { return SetFlag(data.unlockedData.removeAds, state); });
}
bool PlayStatistics::IsRemoveAds() {
    return ReadUserData()->unlockedData.removeAds;
}

void PlayStatistics::UnlockAvatar(bool state) {
    ChangeUserData("UnlockAvatar", [&](UserData& data) { return SetFlag(data.unlockedData.unlockedAvatar, state); });
}
bool PlayStatistics::IsAvatarUnlocked() {
    return ReadUserData()->unlockedData.unlockedAvatar;
}

}  // namespace vorn
