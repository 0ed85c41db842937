#pragma once
// A page's rewarded video: shown when the current back-end has one ready, and its end told to the page, which
// may be gone by then. No ad → `noAds`; closed before its end → `cancelled`; watched → `rewarded`. A failure to
// show counts as no ad.
#include "engine/scene/Weak.h"
#include "services/ads/AdsManager.h"
#include "services/ads/BaseAds.h"

namespace vorn {

inline BaseAds* CurrentAds() {
    AdsManager* ads = AdsManager::Instance();
    return ads ? ads->GetCurrentAds() : nullptr;
}

template <class Owner>
void ShowRewardedAd(Owner& owner, void (Owner::*rewarded)(), void (Owner::*cancelled)(), void (Owner::*noAds)()) {
    BaseAds* ads = CurrentAds();
    if (!ads || !ads->IsRewardedAdReady()) {
        (owner.*noAds)();
        return;
    }
    Weak<Owner> self(&owner);
    ads->RewardedAdShow(
        nullptr, nullptr,
        [self, cancelled](ShowAdsState state) {
            if (state != ShowAdsState::Completed)
                if (Owner* o = self.Get()) (o->*cancelled)();
        },
        [self, rewarded] {
            if (Owner* o = self.Get()) (o->*rewarded)();
        },
        [self, noAds] {
            if (Owner* o = self.Get()) (o->*noAds)();
        });
}

}  // namespace vorn
