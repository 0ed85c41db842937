/*
 * Ties template names to the functions that build the menu scene's pages, then puts the menu
 * itself on screen. RegisterMenuPages has to run before ShowMenu, which instantiates "Pages/Menu"
 * from what was registered.
 */
#include "meta/menu/MenuPages.h"

#include "engine/scene/Templates.h"
#include "meta/infinity/InfinityGame.h"
#include "meta/menu/MenuController.h"
#include "meta/profile/Profile.h"
#include "meta/rewards/CollectPackRewardComponent.h"
#include "meta/rewards/PackInfo.h"
#include "meta/settings/RateUsController.h"
#include "meta/settings/SettingController.h"
#include "meta/shop/AdsController.h"
#include "meta/shop/DevelopShop.h"
#include "meta/shop/ShopController.h"
#include "ui/PageManager.h"

namespace vorn {

void RegisterMenuPages() {
    using Builder = Object& (*)(Object&);
    const std::pair<const char*, Builder> pages[] = {
        {"Pages/Menu", &MenuView},
        {"PopUps/Update", &UpdateView},
        {"PopUps/Shop", &ShopView},
        {"PopUps/Ads", &AdsView},
        {"PopUps/InfinityGame", &InfinityGameView},
        {"PopUps/Profile", &ProfileView},
        {"PopUps/EditProfile", &EditProfileView},
        {"PopUps/Setting", &SettingView},
        {"PopUps/RateUs", &RateUsView},
        {"PopUps/CollectReward", &CollectRewardView},
        {"PopUps/DevelopShop", &DevelopShopView},
    };
    // The lambda copies the builder pointer, so a template still works after this local table is
    // gone.
    for (auto [name, builder] : pages)
        templates::Register(name, [builder](Object& parent) -> Object& { return builder(parent); });
    RegisterLanguageItem();
    RegisterPackInfoTemplates();
}

void ShowMenu(Object& canvas) {
    Object* page = templates::Instantiate("Pages/Menu", &canvas);
    // Without a page object the manager is not asked to show one.
    if (!page) return;
    page->SetSiblingIndex(0);  // beneath the developer panel and every pop-up
    // The manager takes the page's own name, "Menu", not the template path "Pages/Menu".
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName(MenuController::name);
}

}  // namespace vorn
