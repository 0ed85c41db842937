/*
 * Builds the popup of free items and collects its cards in the page's item list; ShowPage then
 * runs Init on them at each showing, so counts changed elsewhere are read again.
 */
#include "meta/shop/DevelopShop.h"

#include "meta/shop/ShopItemViews.h"
#include "meta/shop/ShopItems.h"
#include "ui/kit/Kit.h"

namespace vorn {

void DevelopShopController::ShowPage(const PageData&) {
    for (BaseShopItem* item : items)
        if (item) item->Init();
}

Object& DevelopShopView(Object& parent) {
    auto [page, body] = kit::PopUp<DevelopShopController>(parent, "DevelopShop", "SHOP_TITLE", true, 960);
    Object& list = kit::ScrollList(body, "Items", {880, 1240}, 20);
    // The amount serves twice: Buy adds it, and the button shows it, here as "+1000".
    page.items.push_back(&FreeCurrencyCard(list, CurrencyType::Coin, 1000));
    page.items.push_back(&FreeCurrencyCard(list, CurrencyType::Heart, 1));
    for (Booster booster : {Booster::Timer, Booster::Scissor}) page.items.push_back(&FreeBoosterCard(list, booster));
    for (PowerUp powerUp : {PowerUp::Hammer, PowerUp::TimeFreezer, PowerUp::CharacterPicker})
        page.items.push_back(&FreePowerUpCard(list, powerUp));
    return kit::Finish(page);
}

}  // namespace vorn
