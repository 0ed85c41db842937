#pragma once
// The loser view's two offers: each grants a pack and continues the level with its own seconds. The premium
// pass offer stands only while the pass is not owned and the level has reached the pass's unlock level.
#include <vector>

#include "engine/widgets/Label.h"
#include "meta/shop/ShopItems.h"

namespace vorn {

class BattlePassOffer : public BaseShopItem {
  public:
    Label* lastHeartText = nullptr;
    Label* newHeartText = nullptr;
    Label* keepPlayingText = nullptr;  // may be absent
    int receiveTime = 0;

    void Init() override;
    void BuyComplete() override;
    void SetKeepPlayingValue();
    void KeepPlaying();
};

class FailOffer : public BaseShopItem {
  public:
    std::vector<BundleShopData> values;
    int receiveTime = 0;

    void Init() override;
    void BuyComplete() override;
    void KeepPlaying();
};

// What both offers do after the grant: a quest point, the analytics event, the extra time, back to the level.
void OfferKeepPlaying(int receiveTime);
// "+30 s" as the SECONDS entry writes it.
std::string KeepPlayingSeconds(int seconds);

}  // namespace vorn
