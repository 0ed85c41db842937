#pragma once
// The collect pop-up: a list of rewards shown as cards, granted when the player collects. Every card shown is
// granted, once: two entries of one kind (two coin piles merged from two claims) are added together.
#include <vector>

#include "meta/rewards/Reward.h"
#include "ui/Page.h"

namespace vorn {

class CollectPackRewardComponent : public Component {
  public:
    Object* content = nullptr;
    Object* gridLayout = nullptr;
    std::vector<RewardValue> rewards;

    // Adds a card per reward (the template of the first unclaimedRewards entry of its type) and remembers them.
    void Show(const std::vector<RewardValue>& list);
    // Grants everything shown, then hides the pop-up.
    void Collect();
    void OnDisable() override;

  private:
    void Clear();
};

// The grid, `width` wide in `column`, where a collect panel shows its cards, and the component on `holder` that
// fills it.
CollectPackRewardComponent& RewardGrid(Object& column, Object& holder, float width);

// The "CollectReward" pop-up, opened with a std::vector<RewardValue> as its data.
class CollectRewardController : public Page {
  public:
    CollectPackRewardComponent* collect = nullptr;

    void ShowPage(const PageData& data) override;
    void Collect();
};

Object& CollectRewardView(Object& parent);

}  // namespace vorn
