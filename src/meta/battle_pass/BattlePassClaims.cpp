#include "meta/battle_pass/BattlePassClaims.h"

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "platform/Log.h"
#include "services/analytics/AnalyticsManager.h"
#include "userdata/RewardGrant.h"
#include "userdata/UserManager.h"
#include "userdata/configs/ShopConfigs.h"

namespace vorn {
namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void Analytics(bool premium, const std::string& tier) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->SendAnalyticEvent("VornPass", premium ? "Premium" : "Free", tier);
}

// Whether a complete tier's reward left unclaimed is still paid: a pack's values and the single rewards that
// outlast the season are paid by its end; the season's own keys only while it runs, from their cell, since the
// next season clears them. Keep-playing time and the premium track have no cell on the page, and the end leaves
// them out, so they are never paid, and never counted.
bool Payable(const Reward& reward, bool seasonOver) {
    if (reward.packType != PackType::None) return true;
    switch (reward.rewardValue.type) {
        case RewardType::Coin:
        case RewardType::Heart:
        case RewardType::HammerPowerUp:
        case RewardType::FreezingTimePowerUp:
        case RewardType::CharacterPickerPowerUp:
        case RewardType::ScissorBooster:
        case RewardType::TimerBooster:
        case RewardType::RemoveAds:
            return true;
        case RewardType::BattlePassKey:
            return !seasonOver;
        default:
            return false;
    }
}

// What the end of a season lists of one reward: a pack's values, or a single reward that outlasts the season.
void AddUnclaimed(const Reward& reward, std::vector<RewardValue>& list) {
    if (!Payable(reward, true)) return;
    if (reward.packType != PackType::None)
        list.insert(list.end(), reward.rewardsValue.begin(), reward.rewardsValue.end());
    else
        list.push_back(reward.rewardValue);
}

// Calls `visit(tier, premium)` for each reward of a complete tier still unclaimed: the free track's, and the
// premium track's when it is owned. False when there are no pass configs.
template <typename Visit>
bool ForEachUnclaimed(Visit visit) {
    UserManager& user = UserManager::Instance();
    auto configs = user.GetBattlePassConfigs();
    if (!configs) return false;
    const int current = user.GetBattlePassCurrentTier();
    const std::vector<int> free = user.GetBattlePassFreeClaimed();
    const std::vector<int> premium = user.GetBattlePassPremiumClaimed();
    const bool owned = user.IsBattlePassPremium();
    for (const TierValue& tier : configs->battlePassValue.tiers) {
        if (tier.tier >= current) continue;
        if (!Contains(free, tier.tier)) visit(tier, false);
        if (owned && !Contains(premium, tier.tier)) visit(tier, true);
    }
    return true;
}

}  // namespace

bool BattlePassClaims::CanClaimTier(int tier, bool premium) {
    UserManager& user = UserManager::Instance();
    if (!user.GetBattlePassTier(tier) || tier >= user.GetBattlePassCurrentTier()) return false;
    if (premium) return user.IsBattlePassPremium() && !Contains(user.GetBattlePassPremiumClaimed(), tier);
    return !Contains(user.GetBattlePassFreeClaimed(), tier);
}

std::optional<std::vector<RewardValue>> BattlePassClaims::ClaimTier(int tier, bool premium) {
    if (!CanClaimTier(tier, premium)) return std::nullopt;
    UserManager& user = UserManager::Instance();
    std::vector<RewardValue> rewards =
        FlattenReward(premium ? user.GetTierPremiumReward(tier) : user.GetTierFreeReward(tier));
    // Recorded first: a grant that sends "UpdateBattlePass" finds the cell already claimed.
    if (premium)
        user.SaveBattlePassPremiumClaimed(false, tier);
    else
        user.SaveBattlePassFreeClaimed(false, tier);
    RewardGrant::ReceiveInFull(rewards);
    Analytics(premium, "Tier" + std::to_string(tier));
    // Whatever the reward's kind, the menu's badge counts one claim less.
    EventManager::Instance().SendGlobalEvent("UpdateBattlePass");
    return rewards;
}

int BattlePassClaims::BonusBankTier() {
    auto configs = UserManager::Instance().GetBattlePassConfigs();
    if (!configs || configs->battlePassValue.tiers.empty()) return 1;
    return configs->battlePassValue.tiers.back().tier + 1;
}

bool BattlePassClaims::CanClaimBonusBank() {
    UserManager& user = UserManager::Instance();
    const int bank = BonusBankTier();
    return user.IsBattlePassPremium() && user.GetBattlePassCurrentTier() >= bank &&
           !Contains(user.GetBattlePassPremiumClaimed(), bank);
}

std::optional<std::vector<RewardValue>> BattlePassClaims::ClaimBonusBank() {
    if (!CanClaimBonusBank()) return std::nullopt;
    UserManager& user = UserManager::Instance();
    std::vector<RewardValue> rewards = FlattenRewards(user.GetBonusBank().rewards);
    user.SaveBattlePassPremiumClaimed(false, BonusBankTier());
    RewardGrant::ReceiveInFull(rewards);
    Analytics(true, "TierBonus");
    EventManager::Instance().SendGlobalEvent("UpdateBattlePass");
    return rewards;
}

int BattlePassClaims::UnclaimedCount() {
    const bool seasonOver = UserManager::Instance().GetBattlePassEndDate() < DateTime::Now();
    int count = 0;
    ForEachUnclaimed([&](const TierValue& tier, bool premium) {
        if (Payable(premium ? tier.premiumReward : tier.freeReward, seasonOver)) ++count;
    });
    return count;
}

std::vector<RewardValue> BattlePassClaims::UnclaimedRewards() {
    std::vector<RewardValue> list;
    ForEachUnclaimed([&](const TierValue& tier, bool premium) {
        AddUnclaimed(premium ? tier.premiumReward : tier.freeReward, list);
    });
    return list;
}

std::vector<RewardValue> BattlePassClaims::ClaimUnclaimed() {
    UserManager& user = UserManager::Instance();
    std::vector<RewardValue> rewards = UnclaimedRewards();
    const bool hasConfigs = ForEachUnclaimed([&](const TierValue& tier, bool premium) {
        if (premium)
            user.SaveBattlePassPremiumClaimed(false, tier.tier);
        else
            user.SaveBattlePassFreeClaimed(false, tier.tier);
    });
    if (!hasConfigs) return {};
    RewardGrant::ReceiveInFull(rewards);
    return rewards;
}

bool BattlePassClaims::TakePremiumTrack() {
    UserManager& user = UserManager::Instance();
    auto shop = user.GetShopConfigs();
    const ShopItemData* entry = shop ? shop->FindShopItem("battlepass") : nullptr;
    if (!entry || entry->receiveData.empty()) {
        log::Warning("BattlePassClaims - TakePremiumTrack - no battlepass entry in the shop");
        return false;
    }
    user.UnlockAvatar(true);
    RewardGrant::ReceiveInFull(FlattenRewards(entry->receiveData));
    return true;
}

bool BattlePassClaims::StartNextSeason() {
    UserManager& user = UserManager::Instance();
    const int season = user.GetBattlePassId();
    user.SaveBattlePassEndDate();
    if (user.GetBattlePassId() == season) return false;
    EventManager::Instance().SendGlobalEvent("UpdateCurrency");
    return true;
}

}  // namespace vorn
