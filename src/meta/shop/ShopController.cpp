/*
 * Builds the shop popup and runs it, holding the level clock while the page covers a level.
 * SetPageProperty calls Init, which pauses the clock, fills the coin counter and the items, and
 * starts a delayed scroll to the top; hiding the page asks for the clock back. Coin changes arrive
 * through the global "UpdateCurrency" event, registered in SetPageEvents and removed in Destroy.
 * The two clock functions do nothing outside the "Game" scene.
 */
#include "meta/shop/ShopController.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/SceneManager.h"
#include "game/GameManager.h"
#include "game/pages/CurrencyCounters.h"
#include "meta/currency/CoinController.h"
#include "meta/shop/ShopItemViews.h"
#include "meta/shop/ShopItems.h"
#include "ui/PageManager.h"
#include "ui/kit/Kit.h"

namespace vorn {
namespace {

constexpr double resumeCheckDelay = 0.05;

// Having a GameManager is not enough for the clock functions: the active scene must be the level's
// as well.
bool InGameScene() {
    Scene* scene = SceneManager::Instance().Active();
    return scene && scene->Name() == "Game";
}

}  // namespace

void PauseLevelClock() {
    if (GameManager* game = GameManager::Instance; game && InGameScene()) game->StopTimer();
}

// The wait is started on the page manager rather than on the page being hidden. With the settings
// still open under the shop, the check after 0.05 s finds the level covered and leaves the clock
// stopped.
void ResumeLevelClock() {
    PageManager* pages = PageManager::Instance;
    if (!GameManager::Instance || !InGameScene() || !pages) return;
    // The page that closes may uncover another (the settings under the shop): only a level that shows again
    // gets its clock back, once the page manager has settled.
    pages->Invoke(resumeCheckDelay, [] {
        // Looked up again instead of captured, because the game may have gone during the delay.
        GameManager* game = GameManager::Instance;
        if (game && game->IsLevelUncovered()) game->StartTimer();
    });
}

void ShopController::SetPageEvents() {
    EventManager::Instance().RegisterGlobalEvent("UpdateCurrency", *this, &ShopController::UpdateCurrency);
}

void ShopController::SetPageProperty() {
    Init();
}

void ShopController::ShowPage(const PageData&) {
    // Set-up pauses the clock once per page object; a showing pauses it too, so it never runs under the page.
    PauseLevelClock();
}

void ShopController::HidePage(const PageData&) {
    ResumeLevelClock();
}

// Mirrors SetPageEvents with the same name, object and method, so the event manager is not left
// calling a destroyed page.
void ShopController::Destroy() {
    EventManager::Instance().RemoveGlobalEvent("UpdateCurrency", *this, &ShopController::UpdateCurrency);
}

void ShopController::Init() {
    PauseLevelClock();
    if (coinController) coinController->Init();
    for (BaseShopItem* item : shopItems)
        if (item) item->Init();
    StartCoroutine(ScrollToTop(this));
}

void ShopController::UpdateCurrency(const EventPayload&) {
    if (coinController) coinController->UpdateCoin();
}

// Waits 0.1 s after Init before setting the position; the scroll rect is tested only after the
// wait.
Task ShopController::ScrollToTop(ShopController* self) {
    co_await Seconds(scrollToTopDelay);
    if (self->scrollRect) self->scrollRect->SetNormalizedPosition({0, 0});  // 0 is the top
}

Object& ShopView(Object& parent) {
    auto [page, body] = kit::PopUp<ShopController>(parent, "Shop", "SHOP_TITLE", true, 960);
    Object& top = kit::Row(body, "Top", {860, 110}, 20);
    page.coinController = &CoinCounter(top, {340, 100});
    Object& list = kit::ScrollList(body, "Items", {880, 1180}, 24);
    // ScrollList hands back the object that holds the cards; the ScrollRect sits on its parent.
    page.scrollRect = list.Parent()->Get<ScrollRect>();
    struct Entry {
        const char* kind;
        const char* key;
        const char* art;
        const char* title;
    };
    // The order here is the order in the list. The kind picks the item class in ShopItemCard,
    // while the key both names the card object and finds its catalogue entry.
    const Entry entries[] = {
        {"BattlePassShopItem", "battlepass", "rewards/battle-pass-ticket", "SHOP_BATTLEPASS"},
        {"BundleShopItem", "starter_pack", "rewards/gift-box", "SHOP_STARTER_PACK"},
        {"BundleShopItem", "adventure_pack", "rewards/chest", "SHOP_ADVENTURE_PACK"},
        {"BundleShopItem", "legend_pack", "rewards/chest-open", "SHOP_LEGEND_PACK"},
        {"CoinShopItem", "coins_small", "rewards/coin-pile", "SHOP_COINS_SMALL"},
        {"CoinShopItem", "coins_medium", "rewards/coin-bag", "SHOP_COINS_MEDIUM"},
        {"CoinShopItem", "coins_large", "rewards/chest", "SHOP_COINS_LARGE"},
        {"BundleShopItem", "unlimited_hearts", "rewards/infinite-heart", "SHOP_UNLIMITED_HEARTS"},
        {"RemoveAdsShopItem", "remove_ads", "rewards/no-ads-badge", "SHOP_REMOVE_ADS"},
        {"RemoveAdsShopItem", "no_ads_bundle", "rewards/no-ads-badge", "SHOP_NO_ADS_BUNDLE"},
    };
    for (const Entry& entry : entries)
        page.shopItems.push_back(&ShopItemCard(list, entry.kind, entry.key, entry.art, entry.title));
    return kit::Finish(page);
}

}  // namespace vorn
