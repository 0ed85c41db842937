/*
 * Gives shop items their shared behaviour: granting rewards, looking them up by key and bouncing
 * in when enabled. Buy leads through BuyComplete to ReceiveData, which passes the item's list to
 * RewardReceiver, so receiveData must be filled before a purchase.
 */
#include "meta/shop/BaseShopItem.h"

#include <algorithm>

#include "engine/tween/Shortcuts.h"
#include "engine/widgets/Canvas.h"
#include "meta/rewards/RewardReceiver.h"
#include "services/store/MarketplaceManager.h"
#include "ui/Page.h"
#include "userdata/UserManager.h"
#include "userdata/configs/ShopConfigs.h"
#include "userdata/configs/UserConfigs.h"

namespace vorn {

// Completes at once, with no payment step; both this and BuyComplete can be overridden.
void BaseShopItem::Buy() {
    BuyComplete();
}

void BaseShopItem::BuyComplete() {
    ReceiveData();
}

void BaseShopItem::ReceiveData() {
    RewardReceiver::ReceiveData(receiveData);
}

void BaseShopItem::OnEnable() {
    if (!isScale || !back) return;
    // The card is drawn once at its own size and that picture scaled as it bounces, not each of its pieces again
    // at every height.
    CanvasGroup* group = back->Get<CanvasGroup>();
    if (!group) group = &back->Add<CanvasGroup>();
    group->drawnAsOne = true;
    back->localScale.y = appearFrom;
    // Ends the bounce of an earlier enabling, so that two tweens never drive the same scale.
    appear.Kill();
    // Only the height moves: y goes from 0.5 to 1 in 0.5 seconds after a wait of 0.05, while x and
    // z are aimed at their present values.
    appear = DOScale(*back, Vector3(back->localScale.x, 1, back->localScale.z), appearSeconds)
                 .SetEase(Ease::OutBounce)
                 .SetDelay(appearDelay)
                 .SetLink(*this);
    // Made with its page, the card bounces in as the page shows, not while it is held unseen.
    if (Page* page = GetObject().GetInParent<Page>()) page->PlayOnceShown(appear);
}

void BaseShopItem::SetState(bool state) {
    GetObject().SetActive(state);
}

std::vector<RewardValue> BaseShopItem::CatalogueRewards() const {
    auto shop = UserManager::Instance().GetShopConfigs();
    const ShopItemData* entry = shop ? shop->FindShopItem(key) : nullptr;
    return entry ? FlattenRewards(entry->receiveData) : std::vector<RewardValue>{};
}

std::vector<RewardValue> BaseShopItem::OfferRewards() const {
    auto shop = UserManager::Instance().GetShopConfigs();
    const OfferData* entry = shop ? shop->FindOffer(key) : nullptr;
    return entry ? FlattenRewards(entry->receiveData) : std::vector<RewardValue>{};
}

const RewardValue* BaseShopItem::First(RewardType type) const {
    auto it =
        std::find_if(receiveData.begin(), receiveData.end(), [&](const RewardValue& v) { return v.type == type; });
    // The pointer leads into receiveData and goes stale when that list is refilled.
    return it == receiveData.end() ? nullptr : &*it;
}

int ShowForceAdsUnlockLevel() {
    MarketplaceManager* store = MarketplaceManager::Exists() ? MarketplaceManager::Instance() : nullptr;
    const MarketplaceData* data = store ? store->GetCurrentMarketPlaceData() : nullptr;
    // Without store data the default of a fresh StoreConfigs applies.
    return data ? data->storeConfig.showForceAdsUnlockLevel : StoreConfigs{}.showForceAdsUnlockLevel;
}

bool RemoveAdsOffered() {
    UserManager& user = UserManager::Instance();
    // The threshold itself counts: with an unlock level of 10, level 9 gets no offer and level 10
    // does.
    return !user.IsRemoveAds() && user.GetLevel() >= ShowForceAdsUnlockLevel();
}

}  // namespace vorn
