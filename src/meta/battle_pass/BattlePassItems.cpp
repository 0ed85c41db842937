/*
 * Builds the tier rows, their reward cells and the bonus bank, and turns presses into claims. A
 * row picks a cell template by reward kind; the cell's Init then fixes its tier and track,
 * flattens the reward and lets the subclass fill in text and icon. Claim rules and payment stay in
 * BattlePassClaims: a cell only asks whether it can claim and shows the result. Cells keep no
 * claim state, but read it again from the user's data on each "UpdateBattlePass" event.
 */
#include "meta/battle_pass/BattlePassItems.h"

#include <algorithm>

#include "core/LocalizeSetting.h"
#include "engine/scene/Templates.h"
#include "meta/battle_pass/BattlePassClaims.h"
#include "meta/battle_pass/BattlePassController.h"
#include "meta/rewards/PackInfo.h"
#include "platform/Log.h"
#include "ui/PageManager.h"
#include "userdata/UserManager.h"
#include "userdata/configs/RewardConfigs.h"

namespace vorn {
namespace {

void Show(Object* object, bool state) {
    if (object) object->SetActive(state);
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Null when there is no page manager or no page of that name and type; a claim then still stands,
// only without closing the tutorial or showing the panel.
BattlePassController* PassPage() {
    PageManager* pages = PageManager::Instance;
    return pages ? dynamic_cast<BattlePassController*>(pages->GetPageByName(BattlePassController::name)) : nullptr;
}

}  // namespace

// Appends to `cards` without clearing it, so a caller that may run twice must empty it or guard
// the call. Values whose type has no configured card are skipped, so there can be fewer cards than
// values.
void FillPreviewCards(Object& cards, const std::vector<RewardValue>& values) {
    auto configs = UserManager::Instance().GetRewardConfigs();
    if (!configs) return;
    for (const RewardValue& value : values) {
        const auto& infos = configs->rewardConfigsValue.packInfos;
        auto entry =
            std::find_if(infos.begin(), infos.end(), [&](const PackInfoData& d) { return d.type == value.type; });
        if (entry == infos.end()) continue;
        if (Object* card = templates::Instantiate(entry->packInfo, &cards))
            if (BasePackInfo* info = card->Get<BasePackInfo>()) info->Init(value);
    }
}

// --- Row -------------------------------------------------------------------------------------------------------

void BattlePassStep::Init(const TierValue& tierValue) {
    UserManager& user = UserManager::Instance();
    tier = tierValue.tier;
    const int current = user.GetBattlePassCurrentTier();
    auto configs = user.GetBattlePassConfigs();
    const int count = configs ? static_cast<int>(configs->battlePassValue.tiers.size()) : 0;
    if (tierText) tierText->SetText(std::to_string(tier));
    // Tier numbers are compared with the number of tiers, which relies on them running from 1
    // without gaps. The first row has no line up and the last none down.
    Show(upLine, tier > 1);
    Show(downLine, tier < count);
    // The two halves of a link light together, once the lower row is complete. At current tier 4,
    // rows 1 to 3 are active, rows 2 and 3 light their upper line and rows 1 and 2 their lower
    // one, so the link from 3 to 4 stays dark.
    Show(upLineActive, tier > 1 && tier < current);
    Show(downLineActive, tier < count && tier < current - 1);
    Show(activeTier, tier < current);
    freeReward = MakeCell(tierValue.freeReward, freeRewardRoot, tierValue, false);
    premiumReward = MakeCell(tierValue.premiumReward, premiumRewardRoot, tierValue, true);
}

BaseBattlePassItem* BattlePassStep::MakeCell(const Reward& reward, Object* root, const TierValue& tierValue,
                                             bool premium) {
    if (!root) return nullptr;
    const bool pack = reward.packType != PackType::None;
    // A pack is matched by its pack type alone. For a single reward the entry must also be marked
    // as no pack, or a pack's entry could match through its `type` field.
    auto entry = std::find_if(itemsData.begin(), itemsData.end(), [&](const BattlePassItemData& data) {
        return pack ? data.packType == reward.packType
                    : data.packType == PackType::None && data.type == reward.rewardValue.type;
    });
    // The root stays empty and the row's pointer null, which is why the tutorial tests the first
    // row's free cell before lifting it.
    if (entry == itemsData.end()) {
        log::Warning("BattlePassStep - Init - no cell for tier {}", tierValue.tier);
        return nullptr;
    }
    Object* cell = templates::Instantiate(entry->item, root);
    BaseBattlePassItem* item = cell ? cell->Get<BaseBattlePassItem>() : nullptr;
    if (item) item->Init(tierValue, premium);
    return item;
}

// --- Cells -----------------------------------------------------------------------------------------------------

void BaseBattlePassItem::Init(const TierValue& tier, bool premium) {
    tierValue = tier;
    isPremium = premium;
    Show(freeBack, !premium);
    Show(premiumBack, premium);
    Refresh();
    // Must run before SetValue and SetIcon, which read the `reward` and `rewards` it fills.
    SetReward();
    SetValue();
    SetIcon();
    // Keeps a repeated Init from registering twice, since OnDestroy removes the listener once.
    if (!listening) {
        EventManager::Instance().RegisterGlobalEvent("UpdateBattlePass", *this, &BaseBattlePassItem::UpdateBattlePass);
        listening = true;
    }
}

void BaseBattlePassItem::Refresh() {
    UserManager& user = UserManager::Instance();
    const int t = tierValue.tier;
    // The claim mark never appears together with the lock or the claimed mark: CanClaimTier
    // refuses a premium cell without the premium track and a tier already recorded. Tier 3 becomes
    // claimable once the current tier reaches 4, and until then a free cell shows none of the
    // three.
    Show(premiumLock, isPremium && !user.IsBattlePassPremium());
    Show(claim, BattlePassClaims::CanClaimTier(t, isPremium));
    Show(deActive, Contains(isPremium ? user.GetBattlePassPremiumClaimed() : user.GetBattlePassFreeClaimed(), t));
}

void BaseBattlePassItem::UpdateBattlePass(const EventPayload&) {
    Refresh();
}

void BaseBattlePassItem::OnDestroy() {
    if (listening)
        EventManager::Instance().RemoveGlobalEvent("UpdateBattlePass", *this, &BaseBattlePassItem::UpdateBattlePass);
}

void BaseBattlePassItem::SetReward() {
    reward = isPremium ? tierValue.premiumReward : tierValue.freeReward;
    rewards = FlattenReward(reward);
}

void BaseBattlePassItem::Claim() {
    // A refused claim, such as a second press, returns nothing and leaves the cell as it is.
    if (std::optional<std::vector<RewardValue>> granted = BattlePassClaims::ClaimTier(tierValue.tier, isPremium))
        AfterClaim(*granted, false);
}

void BaseBattlePassItem::AfterClaim(const std::vector<RewardValue>& granted, bool showPanel) {
    Refresh();
    if (BattlePassController* page = PassPage()) {
        // Returns the cell to its row if the tutorial had lifted it; at other times the page
        // ignores the call.
        page->ShowTutorial(false);
        // Granted already: the panel only shows what arrived.
        if (showPanel) page->ShowCollected(granted);
    }
}

void CoinBattlePassItem::SetValue() {
    if (value && !rewards.empty()) value->SetText(std::to_string(rewards.front().amount));
}

void HeartBattlePassItem::SetValue() {
    if (!value || rewards.empty()) return;
    const RewardValue& heart = rewards.front();
    // An amount of 2 reads "2h" or "2m" for timed hearts and plain "2" for other kinds.
    const std::string unit = heart.heartRewardType == HeartRewardType::Hour     ? "h"
                             : heart.heartRewardType == HeartRewardType::Minute ? "m"
                                                                                : "";
    value->SetText(std::to_string(heart.amount) + unit);
}

void HeartBattlePassItem::SetIcon() {
    if (icon && !rewards.empty()) icon->sprite = "art/" + RewardArt(rewards.front()) + ".svg";
}

void PackBattlePassItem::SetReward() {
    // The base call fills `rewards`, from which the cards are made.
    BaseBattlePassItem::SetReward();
    if (!infoCards) return;
    // Old cards go first, so that a repeated Init does not double them. Counting down keeps the
    // remaining indexes valid even if a destroyed child leaves the list at once.
    for (size_t i = infoCards->ChildCount(); i-- > 0;) vorn::Destroy(infoCards->Child(i));
    FillPreviewCards(*infoCards, rewards);
}

void PackBattlePassItem::SetValue() {
    if (!value) return;
    std::string name(records::EnumName(reward.packType));
    // The localization key is the pack type's name in capitals. The lambda takes unsigned char
    // because toupper is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    value->SetText(LocalizeSetting::GetLocalizationString("UI", name));
}

void PackBattlePassItem::SetIcon() {
    // There is no early exit, so the last matching entry wins; without a match the template's own
    // sprite stays.
    for (const BattlePassPackIcon& entry : packIcons)
        if (entry.type == reward.packType && icon) icon->sprite = entry.icon;
}

void PackBattlePassItem::Claim() {
    // Unlike the base cell, this one asks for the panel, since a pack can bring several values at
    // once.
    if (std::optional<std::vector<RewardValue>> granted = BattlePassClaims::ClaimTier(tierValue.tier, isPremium))
        AfterClaim(*granted, true);
}

void PackBattlePassItem::Info() {
    if (info) info->SetActive(!info->ActiveSelf());
}

void PackBattlePassItem::OnDisable() {
    // Closes the details with the cell, so they are not still open when it is next enabled.
    Show(info, false);
}

void PowerUpBattlePassItem::SetValue() {
    for (BattlePassItemObject& entry : powerUpIcons)
        if (!rewards.empty() && entry.type == rewards.front().type && entry.value)
            entry.value->SetText("X" + std::to_string(rewards.front().amount));
}

void PowerUpBattlePassItem::SetIcon() {
    // All icons are hidden before the match is shown; in a single pass, a later entry sharing the
    // same icon object could hide it again.
    for (BattlePassItemObject& entry : powerUpIcons) Show(entry.icon, false);
    for (BattlePassItemObject& entry : powerUpIcons)
        if (!rewards.empty() && entry.type == rewards.front().type) Show(entry.icon, true);
}

// --- Bonus bank ------------------------------------------------------------------------------------------------

void BonusBankBattlePassItem::Init(int tierValue) {
    tier = tierValue;
    Refresh();
    // The page calls Init on every "UpdateBattlePass", so the cards are built only once. A new
    // season gets new ones because the page replaces the whole bank.
    if (!cardsBuilt && infoCards) {
        cardsBuilt = true;
        FillPreviewCards(*infoCards, FlattenRewards(UserManager::Instance().GetBonusBank().rewards));
    }
}

void BonusBankBattlePassItem::Refresh() {
    UserManager& user = UserManager::Instance();
    Show(premiumLock, !user.IsBattlePassPremium());
    Show(claim, BattlePassClaims::CanClaimBonusBank());
    // The bank's claim is recorded among the premium tiers under its own number, so `tier` must be
    // BonusBankTier() for this mark to agree with the claim check above.
    Show(deActive, Contains(user.GetBattlePassPremiumClaimed(), tier));
}

void BonusBankBattlePassItem::Claim() {
    std::optional<std::vector<RewardValue>> granted = BattlePassClaims::ClaimBonusBank();
    if (!granted) return;
    Refresh();
    if (BattlePassController* page = PassPage()) page->ShowCollected(*granted);
}

void BonusBankBattlePassItem::Info() {
    if (info) info->SetActive(!info->ActiveSelf());
}

void BonusBankBattlePassItem::OnDisable() {
    Show(info, false);
}

}  // namespace vorn
