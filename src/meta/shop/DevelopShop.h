#pragma once
// The developer panel's shop: the free item kinds (a booster, a power-up, coins or hearts at once), which
// stand nowhere else.
#include <vector>

#include "ui/Page.h"

namespace vorn {

class BaseShopItem;

class DevelopShopController : public Page {
  public:
    std::vector<BaseShopItem*> items;

    void ShowPage(const PageData& data) override;
};

Object& DevelopShopView(Object& parent);

}  // namespace vorn
