#pragma once
// The shop's item kinds. Four are keyed (coins, a bundle, remove-ads, the premium battle pass) and grant their
// catalogue rewards; three are free (a booster, a power-up, coins or hearts at once) and stand on the developer
// panel only, with English count texts.
#include <vector>

#include "core/EventManager.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "meta/shop/BaseShopItem.h"
#include "userdata/Enums.h"

namespace vorn {

// Ties a label to a reward type: the label shows the first reward of that type.
struct BundleShopData {
    RewardType type = RewardType::Coin;
    Label* countText = nullptr;
};

// The labels of a bundle-like item.
class BundleLabels {
  public:
    static void SetCoinValue(const std::vector<BundleShopData>& values, const std::vector<RewardValue>& rewards);
    static void SetInfinityHeartValue(const std::vector<BundleShopData>& values,
                                      const std::vector<RewardValue>& rewards);
    static void SetPowerUpValue(const std::vector<BundleShopData>& values, const std::vector<RewardValue>& rewards);
    static void Set(const std::vector<BundleShopData>& values, RewardType type, const std::vector<RewardValue>& rewards,
                    const std::string& prefix, const std::string& suffix);
};

class CoinShopItem : public BaseShopItem {
  public:
    Label* countText = nullptr;
    void Init() override;
};

class BundleShopItem : public BaseShopItem {
  public:
    std::vector<BundleShopData> values;
    void Init() override;
};

class RemoveAdsShopItem : public BaseShopItem {
  public:
    std::vector<BundleShopData> values;
    void Init() override;
    void BuyComplete() override;
    void UpdateAds(const EventPayload& = {});
    void OnDestroy() override;
};

class BattlePassShopItem : public BaseShopItem {
  public:
    Label* lastHeartText = nullptr;
    Label* newHeartText = nullptr;
    void Init() override;
    void BuyComplete() override;
    void SetHeartValue();
    void UpdateBattlePass(const EventPayload& = {});
    void OnDestroy() override;
};

class BoosterShopItem : public BaseShopItem {
  public:
    Booster boosterType = Booster::Timer;
    Label* count = nullptr;
    void Init() override;
    void Buy() override;
    void SetBoosterCount();
    static void AddBooster(Booster booster);
};

class PowerUpShopItem : public BaseShopItem {
  public:
    PowerUp powerUpType = PowerUp::Hammer;
    Label* count = nullptr;
    void Init() override;
    void Buy() override;
    void SetPowerUpCount();
    static void AddPowerUp(PowerUp powerUp);
};

class CurrencyShopItem : public BaseShopItem {
  public:
    static constexpr int infinityHeartSeconds = 300;
    CurrencyType currencyType = CurrencyType::Coin;
    Label* count = nullptr;
    int value = 0;
    Button* buyButon = nullptr;
    Button* buyInfinityButon = nullptr;
    void Init() override;
    void Buy() override;
    void BuyInfinity();
    void UpdateCurrency(const EventPayload& = {});
    static void AddCurrency(CurrencyType type, int amount);
    static void AddInfinityHeart(bool state, int seconds);
    void Start() override;
    void OnDestroy() override;
};

}  // namespace vorn
