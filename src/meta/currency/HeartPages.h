#pragma once
// The three pop-ups of the heart counter's plus button: buy hearts (coins or an ad), hearts are full, and the
// time left of unlimited hearts. Each closes itself as soon as it has nothing to offer.
#include <optional>

#include "core/TimerManager.h"
#include "ui/Page.h"
#include "userdata/configs/ShopConfigs.h"

namespace vorn {

class BuyHeartController : public Page {
  public:
    Label* heartCount = nullptr;
    Label* receiveHeartCount = nullptr;
    Label* requireCoinCount = nullptr;
    TimerManager* heartTimer = nullptr;
    std::optional<ShopData> shopData;

    void SetPageProperty() override;
    void ShowPage(const PageData& data) override;

    void SetHeartTimer();
    void BuyHeart();
    void ViewAds();
    void GetAdsReward();
    void ShowNoAds();
    void ShowCancelAds();

  private:
    void Close();
};

class FullHeartController : public Page {
  public:
    void ShowPage(const PageData& data) override;
};

class InfinityHeartController : public Page {
  public:
    TimerManager* infinityHeartTimer = nullptr;

    void SetPageProperty() override;
    void ShowPage(const PageData& data) override;
    void SetInfinityHeart();
};

Object& BuyHeartView(Object& parent);
Object& FullHeartView(Object& parent);
Object& InfinityHeartView(Object& parent);

}  // namespace vorn
