#pragma once
// The season pass: unlocking, the key walk from the season's key total to the current tier, keys per won
// level, claims, the season roll-over and the count of unclaimed rewards. The pass is open while it is
// unlocked and the player's level is at least its unlock level; the writers do nothing otherwise.
#include <memory>
#include <vector>

#include "platform/DateTime.h"
#include "userdata/EventFlags.h"
#include "userdata/Wallet.h"
#include "userdata/configs/BattlePassConfigs.h"

namespace vorn {

class BattlePass : public virtual EventFlags, public virtual Wallet {
  public:
    static constexpr int seasonDays = 30;

    // Unlocks for good (saved only when it changes), then walks the keys.
    void UnlockBattlePass();
    void SaveBattlePassId(int battlePassId);
    int GetBattlePassId();
    int GetBattlePassCurrentTier();
    int GetBattlePassCurrentKey();
    int GetBattlePassTotalKey();
    // Adds keys (never below 0) or resets them, then walks. Nothing while closed, nor, unless resetting, once
    // every tier is complete.
    void SaveBattlePassTotalKey(bool isReset, int key) override;
    // The key walk: the first tier whose cumulative requirement exceeds the total is current; past the last,
    // the tier is N + 1 and the surplus is dropped.
    void SaveBattlePassCurrentTier(bool isReset);
    // Open, and the current tier not past the last.
    bool IsBattlePassRequireKey();
    void SaveBattlePassPremium(bool isPremium) override;
    // Once the season's end has passed: the end moves on in 30-day steps past now, the id rises by one, and
    // premium, keys, claims and the heart maximum return to a new season's.
    void SaveBattlePassEndDate();
    DateTime GetBattlePassEndDate();
    // A tier number is recorded once; reset empties the list.
    void SaveBattlePassFreeClaimed(bool isReset, int freeClaimedId);
    void SaveBattlePassPremiumClaimed(bool isReset, int premiumClaimedId);
    std::vector<int> GetBattlePassFreeClaimed();
    std::vector<int> GetBattlePassPremiumClaimed();
    // receiveKey of the difficulty's row, plus bonusKey for a win with time to spare; 0 without a row.
    int GetWinLevelKey(LevelDifficulty difficulty, bool bonus);
    // The first tier of that number, null when none.
    std::shared_ptr<const TierValue> GetBattlePassTier(int tier);
    // That tier's requireKey; the last tier's for a number that has no tier (N + 1).
    int GetTierRequireKey(int tier);
    // A reward of nothing (0 coins) for a tier that does not exist.
    Reward GetTierFreeReward(int tier);
    Reward GetTierPremiumReward(int tier);
    BonusBank GetBonusBank();
    // Unclaimed rewards of the complete tiers 1 .. current - 1 (premium ones only with the premium track).
    int GetBattlePassUnclaimedCount();

  private:
    bool IsBattlePassOpen(const UserData& data, const BattlePassValue& season) const;
    void SaveClaimed(const char* operation, std::vector<int> BattlePassData::*list, bool isReset, int tier);
};

}  // namespace vorn
