/*
 * Shows a list of rewards as cards in a grid and, where asked, pays them out. Show finds the card
 * template for each reward type in the reward configs and remembers the rewards; Collect grants
 * what was remembered and hides the content. Being disabled destroys the cards and forgets the
 * list. The collect page drives both steps, while a caller whose rewards are already granted uses
 * Show alone.
 */
#include "meta/rewards/CollectPackRewardComponent.h"

#include "engine/scene/Templates.h"
#include "meta/rewards/PackInfo.h"
#include "platform/Log.h"
#include "ui/PageManager.h"
#include "ui/kit/Kit.h"
#include "userdata/RewardGrant.h"
#include "userdata/UserManager.h"
#include "userdata/configs/RewardConfigs.h"

namespace vorn {

// Adds to what is already there: a second call before a clear appends both its cards and its
// rewards.
void CollectPackRewardComponent::Show(const std::vector<RewardValue>& list) {
    if (content) content->SetActive(true);
    auto configs = UserManager::Instance().GetRewardConfigs();
    for (const RewardValue& reward : list) {
        const PackInfoData* entry = nullptr;
        if (configs)
            for (const PackInfoData& data : configs->rewardConfigsValue.unclaimedRewards)
                if (data.type == reward.type) {
                    entry = &data;
                    break;
                }
        // A reward without a card is still remembered below, so Collect pays it even though it
        // wasn't shown.
        if (!entry || !gridLayout) {
            log::Warning("CollectPackRewardComponent - no card for {}", records::EnumName(reward.type));
            continue;
        }
        if (Object* card = templates::Instantiate(entry->packInfo, gridLayout))
            if (BasePackInfo* info = card->Get<BasePackInfo>()) info->Init(reward);
    }
    rewards.insert(rewards.end(), list.begin(), list.end());
}

void CollectPackRewardComponent::Collect() {
    // The receiver alone grants only the first entry of each type; the full grant pays every card.
    std::vector<RewardValue> granted = std::move(rewards);
    // Emptied before the grant, so a second Collect pays nothing again.
    rewards.clear();
    RewardGrant::ReceiveInFull(granted);
    if (content) content->SetActive(false);
}

void CollectPackRewardComponent::Clear() {
    if (gridLayout)
        for (size_t i = 0; i < gridLayout->ChildCount(); ++i) vorn::Destroy(gridLayout->Child(i));
    rewards.clear();
}

void CollectPackRewardComponent::OnDisable() {
    Clear();
}

void CollectRewardController::ShowPage(const PageData& data) {
    // The pointer form of any_cast gives null for data of another type, so such a page opens
    // without cards.
    if (const auto* list = std::any_cast<std::vector<RewardValue>>(&data); list && collect) collect->Show(*list);
}

void CollectRewardController::Collect() {
    if (collect) collect->Collect();
    Back();
}

// The component goes on the holder, not the grid, so it is the holder's being disabled that clears
// the cards. The grid grows in height with its rows.
CollectPackRewardComponent& RewardGrid(Object& column, Object& holder, float width) {
    Object& grid = kit::Element(column, "Rewards", {width, 260});
    GridLayout& layout = grid.Add<GridLayout>();
    layout.cellSize = {200, 240};
    layout.cellSpacing = {20, 20};
    layout.alignment = {0.5f, 0};
    grid.Add<ContentSizeFitter>().fitHeight = true;
    CollectPackRewardComponent& collect = holder.Add<CollectPackRewardComponent>();
    collect.gridLayout = &grid;
    return collect;
}

Object& CollectRewardView(Object& parent) {
    auto [page, body] = kit::PopUp<CollectRewardController>(parent, "CollectReward", "COLLECT_TITLE", false);
    kit::Paragraph(body, "COLLECT_DESCRIPTION");
    page.collect = &RewardGrid(body, body, 760);
    kit::WideButton(body, "Collect", kit::Tone::Green, "COLLECT").OnClick(page, &CollectRewardController::Collect);
    return kit::Finish(page);
}

}  // namespace vorn
