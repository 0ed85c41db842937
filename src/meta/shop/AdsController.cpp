/*
 * Keeps the no-ads page and the menu's button in step with the player's ads state. Both listen to
 * "UpdateAds" and unregister when destroyed: the page then steps back, while the button works out
 * its visibility anew.
 */
#include "meta/shop/AdsController.h"

#include "meta/shop/ShopItemViews.h"
#include "meta/shop/ShopItems.h"
#include "ui/PageManager.h"
#include "ui/kit/Kit.h"

namespace vorn {

void AdsController::SetPageEvents() {
    EventManager::Instance().RegisterGlobalEvent("UpdateAds", *this, &AdsController::UpdateAds);
}

void AdsController::SetPageProperty() {
    for (BaseShopItem* item : adsShopItems)
        if (item) item->Init();
}

void AdsController::Destroy() {
    EventManager::Instance().RemoveGlobalEvent("UpdateAds", *this, &AdsController::UpdateAds);
}

void AdsController::UpdateAds(const EventPayload&) {
    PageManager* pages = PageManager::Instance;
    // An event may arrive while the page is inactive or covered by another, and then nothing is
    // closed.
    if (!pages || !isActivated || pages->GetActivePage() != this) return;
    pages->BackToLastPage({}, true);
}

void NoAdsButton::Init() {
    // Repeated calls do nothing; later changes come in through UpdateAds.
    if (isInitialized) return;
    isInitialized = true;
    SetNoAds();
}

void NoAdsButton::UpdateAds(const EventPayload&) {
    SetNoAds();
}

void NoAdsButton::SetNoAds() {
    // The same condition governs the entry on the settings page, so the two appear and vanish
    // together.
    const bool shown = RemoveAdsOffered();
    if (noAdsObject) noAdsObject->SetActive(shown);
    if (noAdsParent) noAdsParent->SetActive(shown);
}

void NoAdsButton::Start() {
    EventManager::Instance().RegisterGlobalEvent("UpdateAds", *this, &NoAdsButton::UpdateAds);
}

void NoAdsButton::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("UpdateAds", *this, &NoAdsButton::UpdateAds);
}

Object& AdsView(Object& parent) {
    auto [page, body] = kit::PopUp<AdsController>(parent, "Ads", "ADS_TITLE", true, 960);
    kit::Picture(body, "rewards/no-ads-badge", {240, 240});
    kit::Paragraph(body, "ADS_DESCRIPTION", 800);
    // Both offers use one item type; the key, "remove_ads" or "no_ads_bundle", tells them apart.
    page.adsShopItems.push_back(
        &ShopItemCard(body, "RemoveAdsShopItem", "remove_ads", "rewards/no-ads-badge", "SHOP_REMOVE_ADS"));
    page.adsShopItems.push_back(
        &ShopItemCard(body, "RemoveAdsShopItem", "no_ads_bundle", "rewards/gift-box", "SHOP_NO_ADS_BUNDLE"));
    return kit::Finish(page);
}

}  // namespace vorn
