#pragma once
// The end of a season as the player sees it: "EndBattlePass" says the season is over, "UnclaimedBattlePass"
// (when rewards were left) lists them and grants them, "StartBattlePass" starts the next season.
#include <vector>

#include "meta/rewards/Reward.h"
#include "ui/Page.h"

namespace vorn {

class EndBattlePassController : public Page {
  public:
    void ShowPage(const PageData&) override {}
    void Done();
};

class UnclaimedBattlePassController : public Page {
  public:
    Object* gridLayout = nullptr;
    std::vector<RewardValue> rewards;

    void ShowPage(const PageData&) override;
    // Grants what is listed and records those tiers as claimed, then leads on to the next season.
    void Claimed();
};

class StartBattlePassController : public Page {
  public:
    void ShowPage(const PageData&) override {}
    void Done();
};

Object& EndBattlePassView(Object& parent);
Object& UnclaimedBattlePassView(Object& parent);
Object& StartBattlePassView(Object& parent);

}  // namespace vorn
