/*
 * Keeps the player's boosters, power-ups and introduced features as lists in the saved user data,
 * where having an entry means being unlocked. New booster and power-up entries are copied from
 * UserConfigs, and later changes only adjust their amount. The levels at which items unlock are
 * instead searched in the level list and remembered in two vectors of this class. Boosters and
 * power-ups follow the same paths through shared templates.
 */
#include "userdata/Inventory.h"

#include <algorithm>

#include "level/Level.h"
#include "platform/Log.h"
#include "userdata/ClampedMath.h"
#include "userdata/configs/UserConfigs.h"

namespace vorn {

namespace {

// Returns a pointer to the first entry of the type, or null. The return type follows the list, so
// a const list gives a pointer to const. The pointer is good until the list grows, so use it
// before any push_back.
template <class List, class Type>
auto FindType(List& list, Type type) -> decltype(&*list.begin()) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.type == type; });
    return it == list.end() ? nullptr : &*it;
}

// The first level of the list that introduces the item (through `field`), 0 when none.
template <class Item>
int FirstUnlockingLevel(const std::shared_ptr<const Levels>& levels, Item Level::*field, Item item) {
    if (!levels) return 0;
    // First means first in list order, not the lowest number: the search stops at the first match,
    // and entries without a level are skipped.
    for (const LevelData& entry : levels->levels)
        if (entry.level && (*entry.level).*field == item) return entry.level->levelNumber;
    return 0;
}

// Appends the config entry of the type unless the list has one; false when nothing changed.
template <class Data, class Type>
bool AppendUnlocked(std::vector<Data>& owned, const std::vector<Data>* config, Type type, const char* operation) {
    // Keeps one entry per type, so unlocking twice neither duplicates the item nor resets its
    // amount to that of the config.
    if (FindType(owned, type)) return false;
    const Data* entry = config ? FindType(*config, type) : nullptr;
    if (!entry) {
        // The configs are checked to hold every type; without them the item still unlocks, empty.
        log::Error("UserManager - {} - UserConfigs has no entry for {}", operation, records::EnumName(type));
        owned.push_back(Data{type, 0, 0});
        return true;
    }
    owned.push_back(*entry);
    return true;
}

}  // namespace

int Inventory::GetBoosterUnlockLevel(Booster booster) {
    // A cached 0 counts as a hit as well, so an item that no level introduces is searched for once
    // and not on every call.
    if (BoosterUnlockData* cached = FindType(boosterUnlockData, booster)) return cached->level;
    int level = FirstUnlockingLevel(GetLevels(), &Level::unlockBooster, booster);
    boosterUnlockData.push_back({booster, level});
    return level;
}

int Inventory::GetPowerUpUnlockLevel(PowerUp powerUp) {
    if (PowerUpUnlockData* cached = FindType(powerUpUnlockData, powerUp)) return cached->level;
    int level = FirstUnlockingLevel(GetLevels(), &Level::unlockPowerUp, powerUp);
    powerUpUnlockData.push_back({powerUp, level});
    return level;
}

void Inventory::UnlockBooster(Booster booster) {
    // Held in a local for the whole change, because the lambda passes on a pointer into its
    // booster list.
    std::shared_ptr<const UserConfigs> config = GetUserConfigs();
    ChangeUserData("UnlockBooster", [&](UserData& data) {
        return AppendUnlocked(data.unlockedData.unlockedBooster, config ? &config->boosters : nullptr, booster,
                              "UnlockBooster");
    });
}

bool Inventory::IsBoosterUnlocked(Booster booster) {
    return FindType(ReadUserData()->unlockedData.unlockedBooster, booster) != nullptr;
}

void Inventory::SaveBooster(Booster booster, int amount) {
    // The unlock brings the config's own amount, and the given amount comes on top: with 3 in the
    // config, a first call with 2 ends at 5.
    if (!IsBoosterUnlocked(booster)) UnlockBooster(booster);
    ChangeUserData("SaveBooster", [&](UserData& data) {
        BoosterData* entry = FindType(data.unlockedData.unlockedBooster, booster);
        if (!entry) return false;
        // The sum is clamped against overflow first and then held at 0 or above: 2 with -5 gives
        // 0, not -3.
        entry->amount = std::max(0, AddClamped(entry->amount, amount));
        return true;
    });
}

int Inventory::GetBooster(Booster booster) {
    const BoosterData* entry = FindType(ReadUserData()->unlockedData.unlockedBooster, booster);
    return entry ? entry->amount : 0;
}

// Reads the config and not the player's entry, so the answer does not depend on whether the
// booster is unlocked; 0 when there is no config or no entry.
int Inventory::GetBoosterValue(Booster booster) {
    std::shared_ptr<const UserConfigs> config = GetUserConfigs();
    const BoosterData* entry = config ? FindType(config->boosters, booster) : nullptr;
    return entry ? entry->value : 0;
}

void Inventory::UnlockPowerUp(PowerUp powerUp) {
    std::shared_ptr<const UserConfigs> config = GetUserConfigs();
    ChangeUserData("UnlockPowerUp", [&](UserData& data) {
        return AppendUnlocked(data.unlockedData.unlockedPowerUps, config ? &config->powerUps : nullptr, powerUp,
                              "UnlockPowerUp");
    });
}

bool Inventory::IsPowerUpUnlocked(PowerUp powerUp) {
    return FindType(ReadUserData()->unlockedData.unlockedPowerUps, powerUp) != nullptr;
}

void Inventory::SavePowerUp(PowerUp powerUp, int amount) {
    // Must come before the change below, which finds no entry for a locked power-up and would then
    // drop the amount.
    if (!IsPowerUpUnlocked(powerUp)) UnlockPowerUp(powerUp);
    ChangeUserData("SavePowerUp", [&](UserData& data) {
        PowerUpData* entry = FindType(data.unlockedData.unlockedPowerUps, powerUp);
        if (!entry) return false;
        // Spending passes a negative amount: 1 with -1 leaves 0. The entry stays in the list, so
        // the power-up remains unlocked at a count of 0.
        entry->amount = std::max(0, AddClamped(entry->amount, amount));
        return true;
    });
}

int Inventory::GetPowerUp(PowerUp powerUp) {
    const PowerUpData* entry = FindType(ReadUserData()->unlockedData.unlockedPowerUps, powerUp);
    return entry ? entry->amount : 0;
}

// As for boosters, this is the config's value, not the one copied into the player's entry at
// unlock time.
int Inventory::GetPowerUpValue(PowerUp powerUp) {
    std::shared_ptr<const UserConfigs> config = GetUserConfigs();
    const PowerUpData* entry = config ? FindType(config->powerUps, powerUp) : nullptr;
    return entry ? entry->value : 0;
}

void Inventory::UnlockFeature(Feature feature) {
    ChangeUserData("UnlockFeature", [&](UserData& data) {
        auto& features = data.unlockedData.unlockedFeatures;
        // The list works as a set: a feature already present reports no change.
        if (std::find(features.begin(), features.end(), feature) != features.end()) return false;
        features.push_back(feature);
        return true;
    });
}

bool Inventory::IsFeatureUnlocked(Feature feature) {
    const auto& features = ReadUserData()->unlockedData.unlockedFeatures;
    return std::find(features.begin(), features.end(), feature) != features.end();
}

}  // namespace vorn
