/*
 * Keeps the season pass in the saved user data: key total, current tier, claims, premium flag and
 * season end. Writers edit it inside ChangeUserData, whose callback returns false when there is
 * nothing to save; getters go through ReadUserData. The key total is the source, and WalkKeys
 * derives currentTier and currentKey from it, so a change of totalKey has to be followed by a
 * walk. The config may be null: then the key writers do nothing and the reward lookups give empty
 * values.
 */
#include "userdata/BattlePass.h"

#include <algorithm>
#include <chrono>

#include "userdata/ClampedMath.h"
#include "userdata/configs/UserConfigs.h"

namespace vorn {

namespace {

// The number of the last entry, not the count; the two agree because ValidateConfig demands tiers
// numbered 1, 2, and so on. Without tiers it is 0, so the walk lands on tier 1.
int LastTier(const BattlePassValue& season) {
    return season.tiers.empty() ? 0 : season.tiers.back().tier;
}

// Turns the key total into the current tier and the keys inside it.
void WalkKeys(BattlePassData& pass, const BattlePassValue& season) {
    // sum is what the tiers before the current one cost together. With requirements 10 and 20, a
    // total of 10 gives tier 2 with 0 keys, 25 gives tier 2 with 15, and 30 completes both: tier 3
    // with 0 keys.
    int sum = 0;
    for (const TierValue& tier : season.tiers) {
        if (pass.totalKey < AddClamped(sum, tier.requireKey)) {
            pass.currentTier = tier.tier;
            pass.currentKey = pass.totalKey - sum;
            return;
        }
        sum = AddClamped(sum, tier.requireKey);
    }
    // Every tier complete: keys beyond the last one are dropped.
    pass.currentTier = LastTier(season) + 1;
    pass.currentKey = 0;
    // Trimming the total makes a repeated walk give the same result: with the costs above, 37 is
    // stored as 30.
    pass.totalKey = sum;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Takes the data as an argument so that a writer can test the very state it is editing inside its
// callback.
bool BattlePass::IsBattlePassOpen(const UserData& data, const BattlePassValue& season) const {
    return data.battlePassData.isUnlocked && data.privateData.level >= season.unlockLevel;
}

void BattlePass::UnlockBattlePass() {
    ChangeUserData("UnlockBattlePass", [](UserData& data) {
        if (data.battlePassData.isUnlocked) return false;
        data.battlePassData.isUnlocked = true;
        return true;
    });
    // Runs even when the pass was already unlocked, as a save separate from the one above. Passing
    // true only lifts the stop at a completed season; it clears no keys.
    SaveBattlePassCurrentTier(true);
}

void BattlePass::SaveBattlePassId(int battlePassId) {
    ChangeUserData("SaveBattlePassId", [&](UserData& data) {
        if (data.battlePassData.id == battlePassId) return false;
        data.battlePassData.id = battlePassId;
        return true;
    });
}
int BattlePass::GetBattlePassId() {
    return ReadUserData()->battlePassData.id;
}
int BattlePass::GetBattlePassCurrentTier() {
    return ReadUserData()->battlePassData.currentTier;
}
int BattlePass::GetBattlePassCurrentKey() {
    return ReadUserData()->battlePassData.currentKey;
}
int BattlePass::GetBattlePassTotalKey() {
    return ReadUserData()->battlePassData.totalKey;
}

void BattlePass::SaveBattlePassTotalKey(bool isReset, int key) {
    std::shared_ptr<const BattlePassConfigs> config = GetBattlePassConfigs();
    if (!config) return;
    const BattlePassValue& season = config->battlePassValue;
    // The sum and the walk are one save: a run that ends between them cannot leave a stale tier.
    ChangeUserData("SaveBattlePassTotalKey", [&](UserData& data) {
        BattlePassData& pass = data.battlePassData;
        if (!IsBattlePassOpen(data, season)) return false;
        // A reset skips this stop because it has to bring a completed pass back to the first tier.
        if (!isReset && pass.currentTier > LastTier(season)) return false;
        // A reset ignores key. A negative key lowers the total but stops at 0: a total of 5 and a
        // key of -8 give 0.
        pass.totalKey = isReset ? 0 : std::max(0, AddClamped(pass.totalKey, key));
        WalkKeys(pass, season);
        return true;
    });
}

void BattlePass::SaveBattlePassCurrentTier(bool isReset) {
    std::shared_ptr<const BattlePassConfigs> config = GetBattlePassConfigs();
    if (!config) return;
    const BattlePassValue& season = config->battlePassValue;
    ChangeUserData("SaveBattlePassCurrentTier", [&](UserData& data) {
        BattlePassData& pass = data.battlePassData;
        if (!IsBattlePassOpen(data, season)) return false;
        if (!isReset && pass.currentTier > LastTier(season)) return false;
        WalkKeys(pass, season);
        return true;
    });
}

bool BattlePass::IsBattlePassRequireKey() {
    std::shared_ptr<const BattlePassConfigs> config = GetBattlePassConfigs();
    if (!config) return false;
    std::shared_ptr<const UserData> data = ReadUserData();
    return IsBattlePassOpen(*data, config->battlePassValue) &&
           data->battlePassData.currentTier <= LastTier(config->battlePassValue);
}

void BattlePass::SaveBattlePassPremium(bool isPremium) {
    ChangeUserData("SaveBattlePassPremium", [&](UserData& data) {
        if (data.battlePassData.isPremium == isPremium) return false;
        data.battlePassData.isPremium = isPremium;
        return true;
    });
}

void BattlePass::SaveBattlePassEndDate() {
    std::shared_ptr<const BattlePassConfigs> config = GetBattlePassConfigs();
    std::shared_ptr<const UserConfigs> userConfigs = GetUserConfigs();
    DateTime now = DateTime::Now();
    bool rolled = ChangeUserData("SaveBattlePassEndDate", [&](UserData& data) {
        BattlePassData& pass = data.battlePassData;
        if (pass.endTime > now) return false;
        // However long the device was off, the season ends at the first 30-day step past now, and the id
        // rises once.
        constexpr DateTime::Ticks season = std::chrono::days(seasonDays);
        // The division drops the part step and the 1 carries the end past now. An end 65 days ago
        // gives 65 / 30 = 2, plus 1 is 3 steps, so the new end lies 25 days ahead; an end equal to
        // now gives 1 step.
        std::int64_t steps = (now - pass.endTime) / season + 1;
        pass.endTime = pass.endTime + season * steps;
        pass.id = AddClamped(pass.id, 1);
        pass.isPremium = false;
        // Keys restart only for an open pass with a config at hand; the id, the premium flag and
        // the claims change regardless.
        if (config && IsBattlePassOpen(data, config->battlePassValue)) {
            pass.totalKey = 0;
            WalkKeys(pass, config->battlePassValue);
        }
        // Tier numbers repeat in the new season, so old claims would block its rewards.
        pass.freeClaimedId.clear();
        pass.premiumClaimedId.clear();
        return true;
    });
    // A premium track may have raised the heart maximum.
    if (rolled) SaveMaxHeart((userConfigs ? *userConfigs : UserConfigs{}).maxHeart);
}

DateTime BattlePass::GetBattlePassEndDate() {
    return ReadUserData()->battlePassData.endTime;
}

// The member pointer selects the free or the premium list, so both follow one rule for duplicates.
// A reset ignores tier.
void BattlePass::SaveClaimed(const char* operation, std::vector<int> BattlePassData::*list, bool isReset, int tier) {
    ChangeUserData(operation, [&](UserData& data) {
        std::vector<int>& claimed = data.battlePassData.*list;
        if (isReset) {
            if (claimed.empty()) return false;
            claimed.clear();
            return true;
        }
        // A second record of the same tier would let its reward be claimed again.
        if (Contains(claimed, tier)) return false;
        claimed.push_back(tier);
        return true;
    });
}

void BattlePass::SaveBattlePassFreeClaimed(bool isReset, int freeClaimedId) {
    SaveClaimed("SaveBattlePassFreeClaimed", &BattlePassData::freeClaimedId, isReset, freeClaimedId);
}
void BattlePass::SaveBattlePassPremiumClaimed(bool isReset, int premiumClaimedId) {
    SaveClaimed("SaveBattlePassPremiumClaimed", &BattlePassData::premiumClaimedId, isReset, premiumClaimedId);
}
std::vector<int> BattlePass::GetBattlePassFreeClaimed() {
    return ReadUserData()->battlePassData.freeClaimedId;
}
std::vector<int> BattlePass::GetBattlePassPremiumClaimed() {
    return ReadUserData()->battlePassData.premiumClaimedId;
}

int BattlePass::GetWinLevelKey(LevelDifficulty difficulty, bool bonus) {
    std::shared_ptr<const BattlePassConfigs> config = GetBattlePassConfigs();
    if (!config) return 0;
    const auto& rows = config->battlePassValue.levelKeyValue;
    auto row =
        std::find_if(rows.begin(), rows.end(), [&](const LevelKeyValue& r) { return r.difficulty == difficulty; });
    if (row == rows.end()) return 0;
    return bonus ? AddClamped(row->receiveKey, row->bonusKey) : row->receiveKey;
}

std::shared_ptr<const TierValue> BattlePass::GetBattlePassTier(int tier) {
    std::shared_ptr<const BattlePassConfigs> config = GetBattlePassConfigs();
    if (!config) return nullptr;
    const auto& tiers = config->battlePassValue.tiers;
    auto it = std::find_if(tiers.begin(), tiers.end(), [&](const TierValue& t) { return t.tier == tier; });
    if (it == tiers.end()) return nullptr;
    return {config, &*it};  // shares the config's lifetime
}

int BattlePass::GetTierRequireKey(int tier) {
    if (std::shared_ptr<const TierValue> found = GetBattlePassTier(tier)) return found->requireKey;
    // Null above means either no config or no such tier, so the config is looked at again to tell
    // them apart. With three tiers, asking for tier 4 gives the requirement of tier 3.
    std::shared_ptr<const BattlePassConfigs> config = GetBattlePassConfigs();
    if (!config || config->battlePassValue.tiers.empty()) return 0;
    return config->battlePassValue.tiers.back().requireKey;
}

Reward BattlePass::GetTierFreeReward(int tier) {
    std::shared_ptr<const TierValue> found = GetBattlePassTier(tier);
    return found ? found->freeReward : Reward{};
}
Reward BattlePass::GetTierPremiumReward(int tier) {
    std::shared_ptr<const TierValue> found = GetBattlePassTier(tier);
    return found ? found->premiumReward : Reward{};
}

BonusBank BattlePass::GetBonusBank() {
    std::shared_ptr<const BattlePassConfigs> config = GetBattlePassConfigs();
    return config ? config->battlePassValue.bonusBank : BonusBank{};
}

int BattlePass::GetBattlePassUnclaimedCount() {
    std::shared_ptr<const UserData> data = ReadUserData();
    const BattlePassData& pass = data->battlePassData;
    int count = 0;
    // The current tier is not complete yet, so it is left out. At tier 4 with premium, free claims
    // of tier 1 only and no premium claims, the count is 2 + 3 = 5.
    for (int tier = 1; tier < pass.currentTier; ++tier) {
        if (!Contains(pass.freeClaimedId, tier)) ++count;
        if (pass.isPremium && !Contains(pass.premiumClaimedId, tier)) ++count;
    }
    return count;
}

}  // namespace vorn
