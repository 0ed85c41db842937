/*
 * Keeps three separate lists, for board features, power-ups and boosters, each searched by its own
 * enum through an overloaded Find. Features carry a picture, while power-ups and boosters carry a
 * key into the shop data instead.
 */
#pragma once
// The catalogue of board features, power-ups and boosters: pictures, texts and shop keys.
#include <string>
#include <vector>

#include "engine/records/Record.h"
#include "userdata/Enums.h"

namespace vorn {

struct FeatureConfigData {
    Feature type = Feature::None;
    std::string icon;  // picture under art/
    std::string titleKey;
    std::string descriptionKey;
};
VORN_RECORD(FeatureConfigData, (), (type, icon, titleKey, descriptionKey))

struct PowerUpConfigData {
    PowerUp type = PowerUp::None;
    std::string shopKey;  // its ShopConfigs.shopData entry
    std::string titleKey;
    std::string descriptionKey;
};
VORN_RECORD(PowerUpConfigData, (), (type, shopKey, titleKey, descriptionKey))

struct BoosterConfigData {
    Booster type = Booster::None;
    // Refers to its shop entry by text only; ShopConfigs::FindShopData gives null if the key is
    // not listed there.
    std::string shopKey;
    std::string titleKey;
    std::string descriptionKey;
};
VORN_RECORD(BoosterConfigData, (), (type, shopKey, titleKey, descriptionKey))

struct FeatureConfigs {
    std::vector<FeatureConfigData> features;
    std::vector<PowerUpConfigData> powerUps;
    std::vector<BoosterConfigData> boosters;

    // All three return the first entry of the type or null, and the pointer is valid only while
    // this record lives and its list stays unchanged.
    const FeatureConfigData* Find(Feature type) const;
    const PowerUpConfigData* Find(PowerUp type) const;
    const BoosterConfigData* Find(Booster type) const;
};
VORN_RECORD(FeatureConfigs, (), (features, powerUps, boosters))

}  // namespace vorn
