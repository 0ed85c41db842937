#include "meta/battle_pass/SeasonPages.h"

#include <algorithm>

#include "core/EventManager.h"
#include "engine/scene/Templates.h"
#include "meta/battle_pass/BattlePassClaims.h"
#include "meta/rewards/PackInfo.h"
#include "ui/PageManager.h"
#include "ui/kit/Kit.h"
#include "userdata/RewardGrant.h"
#include "userdata/UserManager.h"
#include "userdata/configs/RewardConfigs.h"

namespace vorn {
namespace {

void Next(const std::string& pageName) {
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName(pageName, false);
}

}  // namespace

void EndBattlePassController::Done() {
    Next(BattlePassClaims::UnclaimedCount() > 0 ? "UnclaimedBattlePass" : "StartBattlePass");
}

void UnclaimedBattlePassController::ShowPage(const PageData&) {
    rewards.clear();
    if (!gridLayout) return;
    for (size_t i = gridLayout->ChildCount(); i-- > 0;) vorn::Destroy(gridLayout->Child(i));
    rewards = BattlePassClaims::UnclaimedRewards();
    auto configs = UserManager::Instance().GetRewardConfigs();
    if (!configs) return;
    // A card per kind with the kinds' sums: a whole season of coins reads as one pile, and adds up the same.
    for (const std::vector<RewardValue>& round : RewardGrant::Rounds(rewards))
        for (const RewardValue& value : round) {
            const auto& cards = configs->rewardConfigsValue.unclaimedRewards;
            auto entry = std::find_if(cards.begin(), cards.end(),
                                      [&](const PackInfoData& data) { return data.type == value.type; });
            if (entry == cards.end()) continue;
            if (Object* card = templates::Instantiate(entry->packInfo, gridLayout))
                if (BasePackInfo* info = card->Get<BasePackInfo>()) info->Init(value);
        }
}

void UnclaimedBattlePassController::Claimed() {
    // The season's claims are recorded with the grant: quitting before the next season starts offers nothing again.
    BattlePassClaims::ClaimUnclaimed();
    rewards.clear();
    Next("StartBattlePass");
}

void StartBattlePassController::Done() {
    BattlePassClaims::StartNextSeason();
    EventManager::Instance().SendGlobalEvent("ReloadBattlePass");
    PageManager* pages = PageManager::Instance;
    if (!pages) return;
    pages->CloseAllCLosablePopUps();
    // The season can end over a pop-up that another left on screen (the profile under its editor). Closing all stops
    // at such a page without closing it, so it would stand on screen owned by nothing but stale back steps: every
    // pop-up still stacked over the page underneath closes here as well.
    while (!pages->pageStack.empty() && pages->pageStack.back().type == PageType::PopUp) {
        if (Page* left = pages->pageStack.back().page.Get()) left->ChangePageState(false, {}, true);
        pages->pageStack.pop_back();
    }
    // The page under the season's pages takes over as after any close: the menu counts in what was granted.
    if (Page* under = pages->GetActivePage()) under->FocusOnPage({});
}

// --- Views -----------------------------------------------------------------------------------------------------

namespace {

// The season's picture over a burst of light.
void Hero(Object& body, const std::string& art) {
    Object& hero = kit::Element(body, "Hero", {760, 380});
    Image& rays = kit::Picture(hero, "backdrop/rays", {520, 520});
    rays.color = colors::White.WithAlpha(0.8f);
    kit::Picture(hero, art, {340, 340});
}

}  // namespace

Object& EndBattlePassView(Object& parent) {
    auto [page, body] = kit::PopUp<EndBattlePassController>(parent, "EndBattlePass", "PASS_END_TITLE", false);
    Hero(body, "rewards/trophy-gold");
    kit::Paragraph(body, "PASS_END_DESCRIPTION");
    kit::WideButton(body, "Done", kit::Tone::Green, "PASS_CONTINUE").OnClick(page, &EndBattlePassController::Done);
    return kit::Finish(page);
}

Object& UnclaimedBattlePassView(Object& parent) {
    auto [page, body] =
        kit::PopUp<UnclaimedBattlePassController>(parent, "UnclaimedBattlePass", "PASS_UNCLAIMED_TITLE", false);
    kit::Paragraph(body, "PASS_UNCLAIMED_DESCRIPTION");
    Object& grid = kit::Element(body, "Rewards", {780, 260});
    GridLayout& layout = grid.Add<GridLayout>();
    layout.cellSize = {180, 216};
    layout.cellSpacing = {16, 16};
    layout.alignment = {0.5f, 0};
    grid.Add<ContentSizeFitter>().fitHeight = true;
    page.gridLayout = &grid;
    kit::WideButton(body, "Claimed", kit::Tone::Green, "COLLECT")
        .OnClick(page, &UnclaimedBattlePassController::Claimed);
    return kit::Finish(page);
}

Object& StartBattlePassView(Object& parent) {
    auto [page, body] = kit::PopUp<StartBattlePassController>(parent, "StartBattlePass", "PASS_START_TITLE", false);
    Hero(body, "rewards/battle-pass-ticket");
    kit::Paragraph(body, "PASS_START_DESCRIPTION");
    kit::WideButton(body, "Done", kit::Tone::Green, "PASS_START_BUTTON")
        .OnClick(page, &StartBattlePassController::Done);
    return kit::Finish(page);
}

}  // namespace vorn
