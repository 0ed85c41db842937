#pragma once
// The card of one reward (coins, hearts, a power-up or another kind) and the pictures every reward view uses.
// Cards are templates found by the names that RewardConfigs gives: "CoinPackInfo", "UnclaimedHeartPackInfo", ...
#include <string>
#include <vector>

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "meta/rewards/Reward.h"

namespace vorn {

class BasePackInfo : public Component {
  public:
    RewardValue reward;

    void Init(const RewardValue& value);
    virtual void SetValue() = 0;
    virtual void SetIcon() {}
};

class CoinPackInfo : public BasePackInfo {
  public:
    Label* value = nullptr;
    void SetValue() override;
};

class HeartPackInfo : public BasePackInfo {
  public:
    Label* value = nullptr;
    Image* picture = nullptr;  // a heart for a count, the unlimited heart for hours and minutes
    void SetValue() override;
    void SetIcon() override;
};

// One picture per reward kind it can show; only the matching one is visible.
struct PackIcon {
    RewardType type = RewardType::HammerPowerUp;
    Object* icon = nullptr;
    Label* value = nullptr;
};

class PowerUpPackInfo : public BasePackInfo {
  public:
    std::vector<PackIcon> powerUpIcons;
    void SetValue() override;
    void SetIcon() override;
};

// The picture of a reward kind under art/ ("rewards/coin-pile"); hours and minutes of hearts show the
// unlimited heart.
std::string RewardArt(const RewardValue& value);
// The amount as a card shows it, before digits are localised: "+40" coins, "X3" boosters, "2h" of hearts.
std::string RewardAmountText(const RewardValue& value);

// Registers the card templates named in RewardConfigs.
void RegisterPackInfoTemplates();

}  // namespace vorn
