/*
 * Each part of the player's saved state is a plain struct of values, and its VORN_RECORD line
 * names the fields for the saved document; UserData nests the parts into one tree. UserDataHub
 * loads and saves that tree, and UserDataBuilder passes it through once at start-up. For many
 * numbers, texts and dates, zero, empty or the default date means "not set" there and is replaced,
 * so a default below is often not what a new player starts with. The records hold values and no
 * pointers, so copying a UserData copies the whole tree, which UserDataHub::ChangeUserData relies
 * on.
 */
#pragma once
// The saved record tree. Field order is the element order of the saved document: append new fields at the end
// of a record, never reorder. Defaults here are what a record holds when the document is silent; the first-run
// values are set by UserDataBuilder.
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"
#include "platform/DateTime.h"
#include "userdata/Enums.h"

namespace vorn {

struct PrivateData {
    std::string userId;
    std::string authId;
    std::string email;
    // A saved 0 becomes 1 at start-up. A negative number is a developer level and stays only if
    // the develop list holds it.
    int level = 0;
};
// The list names the struct's fields in the same order; a new field goes to the end of both.
VORN_RECORD(PrivateData, (), (userId, authId, email, level))

// An owned booster; in UserConfigs.boosters, the count given at unlock and the effect value.
struct BoosterData {
    Booster type = Booster::None;
    int amount = 0;
    int value = 0;
};
VORN_RECORD(BoosterData, (), (type, amount, value))

struct PowerUpData {
    PowerUp type = PowerUp::None;
    // Raised to 0 at start-up if the saved count is negative.
    int amount = 0;
    int value = 0;
};
VORN_RECORD(PowerUpData, (), (type, amount, value))

struct UnlockedData {
    // After the start-up build the three lists below hold at most one entry per type: None and
    // numbers that name no member are dropped, and of two entries with the same type the first
    // stays.
    bool removeAds = false;
    bool menuState = false;
    bool unlockedAvatar = false;
    std::vector<Feature> unlockedFeatures;
    std::vector<PowerUpData> unlockedPowerUps;
    std::vector<BoosterData> unlockedBooster;
};
VORN_RECORD(UnlockedData, (),
            (removeAds, menuState, unlockedAvatar, unlockedFeatures, unlockedPowerUps, unlockedBooster))

struct Currency {
    CurrencyType type = CurrencyType::Coin;
    int amount = 0;
};
VORN_RECORD(Currency, (), (type, amount))

struct CurrencyData {
    // Held at start-up to at most one refill from now, so it depends on reloadHeartMinutes.
    DateTime reloadHeartTime;
    bool isInfinityHeart = false;
    DateTime infinityHeartTime;
    // Zero or less takes the configured value at start-up. It is also the upper bound of the Heart
    // amount in currencies.
    int maxHeart = 0;
    float reloadHeartMinutes = 0;
    std::vector<Currency> currencies;
};
VORN_RECORD(CurrencyData, (),
            (reloadHeartTime, isInfinityHeart, infinityHeartTime, maxHeart, reloadHeartMinutes, currencies))

struct ProfileData {
    int winStreak = 0;
    int longestWinStreak = 0;
    int firstTryWin = 0;
    // May be zero or negative, since developer levels count as well; the other numbers here are
    // held at 0 or above.
    int lastTriedLevel = 0;
    int collectedCharacter = 0;
};
VORN_RECORD(ProfileData, (), (winStreak, longestWinStreak, firstTryWin, lastTriedLevel, collectedCharacter))

struct PublicData {
    std::string publicId;
    std::string username;
    DateTime createDate;
    // Zero, or an id that the loaded profile configs do not list, becomes 1 at start-up.
    int avatarId = 0;
};
VORN_RECORD(PublicData, (), (publicId, username, createDate, avatarId))

struct PreferredData {
    std::optional<std::string> language;  // absent when the store gave no default
    // Zero counts as not set for both volumes and turns into 1.0 at the next start; the lowest
    // value that survives is 0.01.
    float musicVolume = 0;
    float soundVolume = 0;
    bool vibration = false;
    bool rateUs = false;
    int forceAdsWatchedCount = 0;
    // Never more than one day ahead after start-up; the default date is filled with exactly that.
    DateTime forceAdsEndTime;
};
VORN_RECORD(PreferredData, (),
            (language, musicVolume, soundVolume, vibration, rateUs, forceAdsWatchedCount, forceAdsEndTime))

// The hand-over of one run from scene to scene; rebuilt at every start, never taken from a saved game.
struct RuntimeData {
    bool isFirstTimeLoaded = true;
    int runtimeLevel = 0;
    bool isScissorBooster = false;
    bool isTimerBooster = false;
    int newCoinCount = 0;
    int newKeyCount = 0;
    bool isIslandQuestFinished = false;
    bool isIslandQuestPlayed = false;
    int islandQuestNewCoinCount = 0;
    // Starts each run one above the crowd the island quest asks for.
    int islandQuestLastPlayerCount = 0;
    bool isAncientClimbWin = false;
    bool isInfinityLevel = false;
};
VORN_RECORD(RuntimeData, (),
            (isFirstTimeLoaded, runtimeLevel, isScissorBooster, isTimerBooster, newCoinCount, newKeyCount,
             isIslandQuestFinished, isIslandQuestPlayed, islandQuestNewCoinCount, islandQuestLastPlayerCount,
             isAncientClimbWin, isInfinityLevel))

struct AdventurerData {
    bool isUnlocked = false;
    // Held between 0 and the configured maxWinStreak.
    int adventurerWinStreak = 0;
};
VORN_RECORD(AdventurerData, (), (isUnlocked, adventurerWinStreak))

struct BattlePassData {
    int id = 0;
    bool isUnlocked = false;
    int totalKey = 0;
    // Tiers count from 1, so the 0 here is raised at start-up. The value may stand one past the
    // last tier.
    int currentTier = 0;
    int currentKey = 0;
    bool isPremium = false;
    // Both claimed lists hold tier numbers from 1 to the last tier, each number once.
    std::vector<int> freeClaimedId;
    std::vector<int> premiumClaimedId;
    DateTime endTime;
};
VORN_RECORD(BattlePassData, (),
            (id, isUnlocked, totalKey, currentTier, currentKey, isPremium, freeClaimedId, premiumClaimedId, endTime))

struct IslandQuestData {
    bool isUnlocked = false;
    bool isStarted = false;
    int winStreak = 0;
    DateTime endTime;
    bool isLoseReload = false;
    bool isWinReload = false;
    DateTime reloadTime;
    int playerCount = 0;
};
VORN_RECORD(IslandQuestData, (),
            (isUnlocked, isStarted, winStreak, endTime, isLoseReload, isWinReload, reloadTime, playerCount))

struct AncientClimbPlayer {
    std::string userName;
    int avatarId = 0;
    std::vector<DateTime> winLevelTimes;  // ascending
    // Not above the number of entries in winLevelTimes after the start-up build.
    int winLevel = 0;
};
VORN_RECORD(AncientClimbPlayer, (), (userName, avatarId, winLevelTimes, winLevel))

struct AncientClimbData {
    bool isUnlocked = false;
    bool isStarted = false;
    AncientStage startedStage = AncientStage::None;
    int winLevel = 0;
    DateTime endTime;
    AncientStage completedStage = AncientStage::None;
    // The rivals only: the list is cut to one fewer than the racers a stage asks for.
    std::vector<AncientClimbPlayer> players;
};
VORN_RECORD(AncientClimbData, (), (isUnlocked, isStarted, startedStage, winLevel, endTime, completedStage, players))

struct TaskData {
    QuestType questType = QuestType::Daily;
    int id = 0;
    int points = 0;
    TaskState state = TaskState::Active;
};
VORN_RECORD(TaskData, (), (questType, id, points, state))

struct QuestTypeData {
    QuestType questType = QuestType::Daily;
    DateTime endTime;
    int points = 0;
    QuestStep collectedStep = QuestStep::Nune;
    // Task ids are unique within one quest type; a repeated id is dropped at start-up.
    std::vector<TaskData> tasks;
};
VORN_RECORD(QuestTypeData, (), (questType, endTime, points, collectedStep, tasks))

struct QuestData {
    bool isUnlocked = false;
    std::vector<QuestTypeData> questTypes;
};
VORN_RECORD(QuestData, (), (isUnlocked, questTypes))

struct InfinityGameData {
    bool isUnlocked = false;
    std::vector<int> playedLevelIds;  // oldest first, at most InfinityGame::playedLevelLimit
};
VORN_RECORD(InfinityGameData, (), (isUnlocked, playedLevelIds))

struct UserData {
    PrivateData privateData;
    UnlockedData unlockedData;
    CurrencyData currencyData;
    ProfileData profileData;
    PublicData publicData;
    PreferredData preferredData;
    RuntimeData runtimeData;
    AdventurerData adventurerData;
    BattlePassData battlePassData;
    IslandQuestData islandQuestData;
    AncientClimbData ancientClimbData;
    QuestData questData;
    InfinityGameData infinityGameData;
};
VORN_RECORD(UserData, (),
            (privateData, unlockedData, currencyData, profileData, publicData, preferredData, runtimeData,
             adventurerData, battlePassData, islandQuestData, ancientClimbData, questData, infinityGameData))

}  // namespace vorn
