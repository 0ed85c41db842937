#pragma once
// One row of the season's tiers and its two reward cells (free and premium), and the premium bonus bank
// after the last row. A cell claims through BattlePassClaims and then shows the page's collect panel.
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "meta/rewards/Reward.h"
#include "userdata/configs/BattlePassConfigs.h"

namespace vorn {

class BaseBattlePassItem;

// Which cell template shows a reward: a pack by its pack type, anything else by its value's type.
struct BattlePassItemData {
    PackType packType = PackType::None;
    RewardType type = RewardType::Coin;
    std::string item;  // template name
};

struct BattlePassPackIcon {
    PackType type = PackType::BasicPack;
    std::string icon;  // sprite
};

struct BattlePassItemObject {
    RewardType type = RewardType::HammerPowerUp;
    Object* icon = nullptr;
    Label* value = nullptr;
};

class BattlePassStep : public Component {
  public:
    int tier = 0;
    Label* tierText = nullptr;
    Object* activeTier = nullptr;
    Object* upLine = nullptr;
    Object* downLine = nullptr;
    Object* upLineActive = nullptr;
    Object* downLineActive = nullptr;
    Object* freeRewardRoot = nullptr;
    Object* premiumRewardRoot = nullptr;
    BaseBattlePassItem* freeReward = nullptr;
    BaseBattlePassItem* premiumReward = nullptr;
    std::vector<BattlePassItemData> itemsData;

    void Init(const TierValue& tierValue);

  private:
    BaseBattlePassItem* MakeCell(const Reward& reward, Object* root, const TierValue& tierValue, bool premium);
};

class BaseBattlePassItem : public Component {
  public:
    Object* claim = nullptr;
    Object* deActive = nullptr;
    Object* freeBack = nullptr;
    Object* premiumBack = nullptr;
    Object* premiumLock = nullptr;
    TierValue tierValue;
    bool isPremium = false;
    Reward reward;
    std::vector<RewardValue> rewards;

    virtual void Init(const TierValue& tier, bool premium);
    virtual void SetReward();
    virtual void SetValue() = 0;
    virtual void SetIcon() {}
    virtual void Claim();

    void OnDestroy() override;

  protected:
    void Refresh();
    void UpdateBattlePass(const EventPayload&);
    // After a claim: the marks, the page's tutorial, and the collect panel with what was granted.
    void AfterClaim(const std::vector<RewardValue>& granted, bool showPanel);
    bool listening = false;
};

class CoinBattlePassItem : public BaseBattlePassItem {
  public:
    Label* value = nullptr;
    void SetValue() override;
};

class HeartBattlePassItem : public BaseBattlePassItem {
  public:
    Label* value = nullptr;
    Image* icon = nullptr;  // a heart for a count, the unlimited heart for hours and minutes
    void SetValue() override;
    void SetIcon() override;
};

class PackBattlePassItem : public BaseBattlePassItem {
  public:
    Object* info = nullptr;  // the card panel
    Object* infoCards = nullptr;
    std::vector<BattlePassPackIcon> packIcons;
    Image* icon = nullptr;
    Label* value = nullptr;

    void SetReward() override;
    void SetValue() override;
    void SetIcon() override;
    void Claim() override;
    void Info();
    void OnDisable() override;
};

class PowerUpBattlePassItem : public BaseBattlePassItem {
  public:
    std::vector<BattlePassItemObject> powerUpIcons;
    void SetValue() override;
    void SetIcon() override;
};

class BonusBankBattlePassItem : public Component {
  public:
    Object* premiumLock = nullptr;
    Object* deActive = nullptr;
    Object* claim = nullptr;
    Object* info = nullptr;
    Object* infoCards = nullptr;
    int tier = 0;

    void Init(int tierValue);
    void Claim();
    void Info();
    void OnDisable() override;

  private:
    void Refresh();
    bool cardsBuilt = false;
};

// Fills a card panel with one preview card (RewardConfigs packInfos) per value.
void FillPreviewCards(Object& cards, const std::vector<RewardValue>& values);

}  // namespace vorn
