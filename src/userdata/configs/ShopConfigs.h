#pragma once
// The shop catalogue. Lookups are by exact key; the first matching entry wins.
#include <string>
#include <vector>

#include "engine/records/Record.h"
#include "meta/rewards/Reward.h"

namespace vorn {

// A pack bought with coins; readers take receiveData.rewardValue.amount.
struct ShopData {
    std::string key;
    int requireCoin = 0;
    Reward receiveData;
};
VORN_RECORD(ShopData, (), (key, requireCoin, receiveData))

struct ShopItemData {
    std::string key;
    int order = -1;  // not read
    std::vector<Reward> receiveData;
};
VORN_RECORD(ShopItemData, (), (key, order, receiveData))

struct KeepPlayingData {
    int baseRequireCoin = 0;
    int increaseRequireCoin = 0;  // added per continuation already used in the level
    int receiveTime = 0;          // seconds
};
VORN_RECORD(KeepPlayingData, (), (baseRequireCoin, increaseRequireCoin, receiveTime))

// A loser-screen offer; its rewards include one KeepPlaying entry with the seconds given.
struct OfferData {
    std::string key;
    std::vector<Reward> receiveData;
};
VORN_RECORD(OfferData, (), (key, receiveData))

struct ShopConfigs {
    std::vector<ShopData> shopData;
    std::vector<ShopItemData> shopItemData;
    KeepPlayingData keepPlayingData;
    std::vector<OfferData> offerData;

    static constexpr const char* heartKey = "heart_currency";
    static constexpr const char* battlePassKey = "battlepass";

    const ShopData* FindShopData(std::string_view key) const;
    const ShopItemData* FindShopItem(std::string_view key) const;
    const OfferData* FindOffer(std::string_view key) const;
};
VORN_RECORD(ShopConfigs, (), (shopData, shopItemData, keepPlayingData, offerData))

}  // namespace vorn
