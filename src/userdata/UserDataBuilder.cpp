#include "userdata/UserDataBuilder.h"

#include <chrono>

#include "core/RandomCreator.h"
#include "platform/Log.h"
#include "userdata/configs/BattlePassConfigs.h"
#include "userdata/configs/UserConfigs.h"

namespace vorn {

namespace {

// "Kept when set": a string that is not empty, a number that is not zero, a date that is not the default.
int Kept(int saved, int firstRun) {
    return saved == 0 ? firstRun : saved;
}
float Kept(float saved, float firstRun) {
    return saved == 0 ? firstRun : saved;
}
DateTime Kept(const DateTime& saved, const DateTime& firstRun) {
    return saved.IsDefault() ? firstRun : saved;
}
// A saved 0 or 1 becomes 1; anything else stays.
int AtLeastOne(int saved) {
    return saved == 0 ? 1 : saved;
}

// A count the game never writes below zero; a saved game that holds one was spoilt outside the game.
void NotBelowZero(int& amount, std::string_view what) {
    if (amount >= 0) return;
    log::Warning("UserManager - CreateUserData - the saved UserData holds {} {}; taken as 0", what, amount);
    amount = 0;
}

}  // namespace

void UserDataBuilder::CreateUserData() {
    std::shared_ptr<const UserData> savedTree = GetUserData();
    const UserData* saved = savedTree.get();
    UserData data;
    data.runtimeData = CreateRuntimeData();
    data.privateData = CreatePrivateData(saved);
    data.profileData = CreateProfileData(saved);
    data.currencyData = CreateCurrencyData(saved);
    data.unlockedData = CreateUnlockedData(saved);
    data.publicData = CreatePublicData(saved);
    data.preferredData = CreatePreferredData(saved);
    data.adventurerData = CreateAdventurerData(saved);
    data.battlePassData = CreateBattlePassData(saved);
    data.islandQuestData = CreateIslandQuestData(saved);
    data.ancientClimbData = CreateAncientClimbData(saved);
    data.questData = CreateQuestData(saved);
    data.infinityGameData = CreateInfinityGameData(saved);
    SaveUserData(data);
}

RuntimeData UserDataBuilder::CreateRuntimeData() {
    RuntimeData run;
    run.isFirstTimeLoaded = true;
    run.islandQuestLastPlayerCount = GetIslandQuestRequirePlayerCount() + 1;
    return run;
}

PrivateData UserDataBuilder::CreatePrivateData(const UserData* saved) {
    PrivateData record = saved ? saved->privateData : PrivateData{};
    // The identifiers are drawn only when missing, so they stay from start to start.
    if (record.userId.empty()) record.userId = RandomCreator::RandomGUID(32);
    if (record.authId.empty()) record.authId = RandomCreator::SecureRandomString(32);
    record.level = AtLeastOne(record.level);
    return record;
}

ProfileData UserDataBuilder::CreateProfileData(const UserData* saved) {
    return saved ? saved->profileData : ProfileData{};
}

CurrencyData UserDataBuilder::CreateCurrencyData(const UserData* saved) {
    std::shared_ptr<const UserConfigs> loaded = GetUserConfigs();
    UserConfigs config = loaded ? *loaded : UserConfigs{};
    CurrencyData record = saved ? saved->currencyData : CurrencyData{};
    record.maxHeart = Kept(record.maxHeart, config.maxHeart);
    record.reloadHeartMinutes = Kept(record.reloadHeartMinutes, config.reloadHeartMinutes);
    // The document cannot tell an empty list from a missing one; an empty list is refilled.
    if (record.currencies.empty())
        record.currencies = {{CurrencyType::Heart, config.maxHeart}, {CurrencyType::Coin, config.starterCoin}};
    for (Currency& currency : record.currencies) NotBelowZero(currency.amount, records::EnumName(currency.type));
    return record;
}

UnlockedData UserDataBuilder::CreateUnlockedData(const UserData* saved) {
    UnlockedData record = saved ? saved->unlockedData : UnlockedData{};
    for (PowerUpData& powerUp : record.unlockedPowerUps) NotBelowZero(powerUp.amount, records::EnumName(powerUp.type));
    for (BoosterData& booster : record.unlockedBooster) NotBelowZero(booster.amount, records::EnumName(booster.type));
    GetBoosterUnlockLevel(Booster::Scissor);
    GetBoosterUnlockLevel(Booster::Timer);
    GetPowerUpUnlockLevel(PowerUp::CharacterPicker);
    GetPowerUpUnlockLevel(PowerUp::TimeFreezer);
    GetPowerUpUnlockLevel(PowerUp::Hammer);
    return record;
}

PublicData UserDataBuilder::CreatePublicData(const UserData* saved) {
    PublicData record = saved ? saved->publicData : PublicData{};
    if (record.publicId.empty()) record.publicId = RandomCreator::RandomGUID(8);
    if (record.username.empty()) record.username = "Guest_" + RandomCreator::RandomString(6);
    record.createDate = Kept(record.createDate, DateTime::Now());
    record.avatarId = AtLeastOne(record.avatarId);
    return record;
}

PreferredData UserDataBuilder::CreatePreferredData(const UserData* saved) {
    PreferredData record = saved ? saved->preferredData : PreferredData{};
    if (!record.language || record.language->empty()) {
        record.language.reset();
        if (GetStoreSettings()) record.language = GetStoreSettings()->defaultLanguageCode;
    }
    record.musicVolume = Kept(record.musicVolume, 1.0f);
    record.soundVolume = Kept(record.soundVolume, 1.0f);
    record.forceAdsEndTime = Kept(record.forceAdsEndTime, DateTime::Now().AddDays(1));
    return record;
}

AdventurerData UserDataBuilder::CreateAdventurerData(const UserData* saved) {
    return saved ? saved->adventurerData : AdventurerData{};
}

BattlePassData UserDataBuilder::CreateBattlePassData(const UserData* saved) {
    std::shared_ptr<const BattlePassConfigs> loaded = GetBattlePassConfigs();
    BattlePassValue season = loaded ? loaded->battlePassValue : BattlePassValue{};
    BattlePassData record = saved ? saved->battlePassData : BattlePassData{};
    record.id = Kept(record.id, season.id);
    record.currentTier = record.currentTier > 1 ? record.currentTier : 1;
    NotBelowZero(record.totalKey, "totalKey");
    NotBelowZero(record.currentKey, "currentKey");
    if (record.endTime.IsDefault()) {
        DateTime end = season.endTime;
        DateTime now = DateTime::Now();
        constexpr auto seasonStep = std::chrono::days(30);
        if (!end.IsDefault())
            while (end <= now) end = end + seasonStep;
        record.endTime = end;
    }
    return record;
}

IslandQuestData UserDataBuilder::CreateIslandQuestData(const UserData* saved) {
    IslandQuestData record = saved ? saved->islandQuestData : IslandQuestData{};
    record.playerCount = Kept(record.playerCount, GetIslandQuestRequirePlayerCount());
    return record;
}

AncientClimbData UserDataBuilder::CreateAncientClimbData(const UserData* saved) {
    return saved ? saved->ancientClimbData : AncientClimbData{};
}

QuestData UserDataBuilder::CreateQuestData(const UserData* saved) {
    return saved ? saved->questData : QuestData{};
}

InfinityGameData UserDataBuilder::CreateInfinityGameData(const UserData* saved) {
    return saved ? saved->infinityGameData : InfinityGameData{};
}

}  // namespace vorn
