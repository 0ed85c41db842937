#pragma once
// The "Shop" page: the coin counter and the list of items. Made afresh for each opening; in a level it pauses
// the clock while it is shown and gives it back when it closes.
#include <vector>

#include "core/EventManager.h"
#include "engine/widgets/ScrollRect.h"
#include "ui/Page.h"

namespace vorn {

class BaseShopItem;
class CoinController;

class ShopController : public Page {
  public:
    static constexpr double scrollToTopDelay = 0.1;

    std::vector<BaseShopItem*> shopItems;
    CoinController* coinController = nullptr;
    ScrollRect* scrollRect = nullptr;

    void SetPageEvents() override;
    void SetPageProperty() override;
    void ShowPage(const PageData& data) override;
    void HidePage(const PageData& data) override;
    void Destroy() override;

    void Init();
    void UpdateCurrency(const EventPayload& = {});

  private:
    static Task ScrollToTop(ShopController* self);
};

Object& ShopView(Object& parent);

// Pauses and resumes the level clock for a page that covers the level; nothing outside the "Game" scene.
void PauseLevelClock();
void ResumeLevelClock();

}  // namespace vorn
