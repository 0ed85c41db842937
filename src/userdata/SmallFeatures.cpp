/*
 * Keeps the progress of two small features in the saved user data tree: a win streak that selects
 * a gift, and a bounded list of played infinity levels. Each feature has an unlock flag that is
 * only ever set here, and progress is recorded only once that flag is set. Unlock levels, the
 * streak cap and the gifts come from the configs, not from the saved tree.
 */
#include "userdata/SmallFeatures.h"

#include <algorithm>

#include "userdata/configs/InfinityGameConfigs.h"

namespace vorn {

namespace {

// Without a config the defaults of AdventurerValue apply, so callers need no null check.
AdventurerValue AdventurerSetting(const std::shared_ptr<const AdventurerConfigs>& config) {
    return config ? config->adventurerConfigs : AdventurerValue{};
}

}  // namespace

void SmallFeatures::UnlockAdventurer() {
    ChangeUserData("UnlockAdventurer", [](UserData& data) {
        if (data.adventurerData.isUnlocked) return false;
        data.adventurerData.isUnlocked = true;
        return true;
    });
}

bool SmallFeatures::IsAdventurerUnlocked() {
    return ReadUserData()->adventurerData.isUnlocked;
}

void SmallFeatures::SaveAdventurerWinStreak(bool win) {
    int maxWinStreak = AdventurerSetting(GetAdventurerConfigs()).maxWinStreak;
    ChangeUserData("SaveAdventurerWinStreak", [&](UserData& data) {
        AdventurerData& adventurer = data.adventurerData;
        if (!adventurer.isUnlocked) return false;
        // With a cap of 3, a win takes 2 to 3 and then leaves it at 3, which saves nothing; a loss
        // goes straight to 0.
        int streak = win ? std::min(adventurer.adventurerWinStreak + 1, maxWinStreak) : 0;
        if (streak == adventurer.adventurerWinStreak) return false;
        adventurer.adventurerWinStreak = streak;
        return true;
    });
}

int SmallFeatures::GetAdventurerWinStreak() {
    return ReadUserData()->adventurerData.adventurerWinStreak;
}

int SmallFeatures::GetAdventurerUnlockLevel() {
    return AdventurerSetting(GetAdventurerConfigs()).unlockLevel;
}

std::optional<AdventurerGiftValue> SmallFeatures::GetAdventurerGift() {
    int streak = GetAdventurerWinStreak();
    std::shared_ptr<const AdventurerConfigs> config = GetAdventurerConfigs();
    if (!config) return std::nullopt;
    // The match is exact: a streak of 2 with gifts listed for 1 and 3 gets none. If two entries
    // name the same streak, the first wins.
    for (const AdventurerGiftValue& gift : config->adventurerConfigs.adventurerGiftValues)
        if (gift.winStreakCount == streak) return gift;
    return std::nullopt;
}

void SmallFeatures::UnlockInfinityGame() {
    ChangeUserData("UnlockInfinityGame", [](UserData& data) {
        if (data.infinityGameData.isUnlocked) return false;
        data.infinityGameData.isUnlocked = true;
        return true;
    });
}

bool SmallFeatures::IsInfinityGameUnlocked() {
    return ReadUserData()->infinityGameData.isUnlocked;
}

int SmallFeatures::GetInfinityUnlockLevel() {
    std::shared_ptr<const InfinityGameConfigs> config = GetInfinityGameConfigs();
    return (config ? config->infinityGameValue : InfinityGameValue{}).unlockLevel;
}

void SmallFeatures::SavePlayedInfinityLevel(int levelNumber) {
    ChangeUserData("SavePlayedInfinityLevel", [&](UserData& data) {
        InfinityGameData& infinity = data.infinityGameData;
        auto& played = infinity.playedLevelIds;
        // A level already listed keeps its place, so a replay does not make it newer.
        if (!infinity.isUnlocked || std::find(played.begin(), played.end(), levelNumber) != played.end()) return false;
        while (played.size() >= static_cast<std::size_t>(playedLevelLimit)) played.erase(played.begin());
        // Room was made from the front, oldest first: with a limit of 3, adding 12 to 4, 7, 9
        // leaves 7, 9, 12. The loop also shortens a list that was already over the limit.
        played.push_back(levelNumber);
        return true;
    });
}

std::vector<int> SmallFeatures::GetPlayedInfinityLevel() {
    return ReadUserData()->infinityGameData.playedLevelIds;
}

}  // namespace vorn
