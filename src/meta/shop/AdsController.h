#pragma once
// The no-ads side of the menu: the "Ads" page with the remove-ads offers, and the menu's no-ads button that
// stands while ads are shown to the player. Both follow "UpdateAds", sent after every reward grant.
#include <vector>

#include "core/EventManager.h"
#include "ui/Page.h"

namespace vorn {

class BaseShopItem;

class AdsController : public Page {
  public:
    std::vector<BaseShopItem*> adsShopItems;

    void SetPageEvents() override;
    void SetPageProperty() override;
    void ShowPage(const PageData&) override {}
    void Destroy() override;

    // Goes back only while this page is the one shown: a grant elsewhere must not close another page.
    void UpdateAds(const EventPayload& = {});
};

class NoAdsButton : public Component {
  public:
    Object* noAdsObject = nullptr;
    Object* noAdsParent = nullptr;
    bool isInitialized = false;

    void Init();
    void UpdateAds(const EventPayload& = {});
    void SetNoAds();
    void Start() override;
    void OnDestroy() override;
};

Object& AdsView(Object& parent);

}  // namespace vorn
