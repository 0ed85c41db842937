#pragma once
// The cards of the shop's items, shared by the shop, the no-ads page, the loser view and the developer panel.
// A keyed card shows a picture, a title, the contents it grants and a green button; the catalogue entry of
// its key says which contents stand on it.
#include <string>

#include "engine/scene/Object.h"
#include "userdata/Enums.h"

namespace vorn {

class BaseShopItem;
class BattlePassOffer;
class FailOffer;

inline constexpr float shopCardWidth = 840;

// A keyed item of the shop: "CoinShopItem", "BundleShopItem", "RemoveAdsShopItem" or "BattlePassShopItem".
BaseShopItem& ShopItemCard(Object& parent, const std::string& kind, const std::string& key, const std::string& art,
                           const std::string& titleKey);
// The free kinds of the developer panel, with their English counts.
BaseShopItem& FreeBoosterCard(Object& parent, Booster booster);
BaseShopItem& FreePowerUpCard(Object& parent, PowerUp powerUp);
BaseShopItem& FreeCurrencyCard(Object& parent, CurrencyType currency, int amount);
// The loser view's offers, made into the carousel's two slots.
BattlePassOffer& BattlePassOfferCard(Object& slot, const std::string& key);
FailOffer& FailOfferCard(Object& slot, const std::string& key);

}  // namespace vorn
