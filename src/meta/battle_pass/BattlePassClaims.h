#pragma once
// The battle pass's claims, kept apart from the cells that call them so that each rule holds in one place:
// an earned reward is granted in full (every value of a pack, two entries of one kind added together) and
// exactly once (the claim is recorded in the same step, and a claimed tier refuses a second press).
#include <optional>
#include <vector>

#include "meta/rewards/Reward.h"

namespace vorn {

class BattlePassClaims {
  public:
    // A tier's cell can be claimed: the tier is complete, its track's claim is not recorded, and a premium
    // cell needs the premium track.
    static bool CanClaimTier(int tier, bool premium);
    // Grants the tier's reward of that track, records the claim and sends ("VornPass", "Free"/"Premium",
    // "Tier<n>"). What was granted, or nothing when the claim is refused.
    static std::optional<std::vector<RewardValue>> ClaimTier(int tier, bool premium);

    // The bonus bank's number: one past the last tier.
    static int BonusBankTier();
    static bool CanClaimBonusBank();
    // Grants every value of the bank, records N + 1 among the premium claims, sends the analytics event.
    static std::optional<std::vector<RewardValue>> ClaimBonusBank();

    // The rewards of complete tiers left unclaimed that will still be paid, one per tier and track: while the
    // season runs, every one that its cell can claim or the season's end will pay; once it is over, those that
    // UnclaimedRewards() lists. The badge and the end of a season count these, so that no count stays that
    // nothing pays off. The bank is not among them.
    static int UnclaimedCount();
    // The rewards of complete tiers left unclaimed, as the end of a season lists them: every value of a pack, and
    // the single rewards that outlast the season (not its keys, its premium track or keep-playing time). The
    // bank is not among them.
    static std::vector<RewardValue> UnclaimedRewards();
    // Grants UnclaimedRewards() and records every unclaimed complete tier of both tracks as claimed, so that
    // leaving the game before the next season starts offers nothing twice. What was granted.
    static std::vector<RewardValue> ClaimUnclaimed();

    // The premium track from the shop's "battlepass" entry: premium avatars, then every value of the entry.
    // False when the catalogue has no such entry or it gives nothing.
    static bool TakePremiumTrack();

    // The season roll-over when the season has ended. It also puts the heart maximum back, so the counters
    // are told ("UpdateCurrency") whenever a new season began. True when it did.
    static bool StartNextSeason();
};

}  // namespace vorn
