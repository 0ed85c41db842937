#pragma once
// The item of every shop screen (shop, no-ads page, the loser view's offers, the developer panel). A keyed item
// takes its rewards from the shop catalogue; Init sets them afresh, so a second Init never doubles them.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "meta/rewards/Reward.h"

namespace vorn {

struct ShopItemData;
struct OfferData;

class BaseShopItem : public Component {
  public:
    Object* back = nullptr;  // the visual that the appear animation stretches
    std::string key;
    std::vector<RewardValue> receiveData;
    bool isScale = true;

    static constexpr float appearFrom = 0.5f;
    static constexpr double appearSeconds = 0.5, appearDelay = 0.05;

    virtual void Init() = 0;
    virtual void Buy();
    virtual void BuyComplete();
    void ReceiveData();

    void OnEnable() override;

  protected:
    // Shows or hides the item's object.
    void SetState(bool state);
    // The flattened rewards of the catalogue entry with this item's key; empty when there is none.
    std::vector<RewardValue> CatalogueRewards() const;
    std::vector<RewardValue> OfferRewards() const;
    // The first reward of a type in receiveData, or null.
    const RewardValue* First(RewardType type) const;

  private:
    Tween appear;
};

// The level from which forced ads show, and the remove-ads offers with them (the current store's setting).
int ShowForceAdsUnlockLevel();
// Whether the remove-ads offers stand: ads not removed and that level reached.
bool RemoveAdsOffered();

}  // namespace vorn
