/*
 * Requests, shows and frees rewarded, interstitial and banner ads through the Google Mobile Ads
 * SDK. Each kind has one slot for an SDK object: a full-screen slot is filled when a load is
 * answered, the banner slot as soon as its view is created. InitializeAds has to succeed first,
 * then comes a request, then a show. A full-screen ad is destroyed once it has closed or failed to
 * open, while a banner view can be shown again. SDK answers come later, so a handler that touches
 * members tests a life token before it does.
 */
#include "services/ads/AdMobAds.h"

#include <type_traits>
#include <utility>

#include "platform/Log.h"

namespace vorn {
namespace {
sdk::GoogleMobileAdsSdk& Sdk() {
    return sdk::GoogleMobileAds::Get();
}
}  // namespace

// The strings fill Lines by position and all have the same type, so a swapped pair would still
// compile and log the wrong text. loadError ends in a space because the SDK's message is appended
// to it.
const AdMobAds::Lines AdMobAds::rewardedLines{"RewardedAdRequest",
                                              "RewardedAdShow",
                                              "AdMobAds - RewardedAdRequest - RequestFailed - Error: ",
                                              "AdMobAds - RewardedAdRequest - RequestFailed ",
                                              "AdMobAds - RewardedAdRequest - RequestSuccess",
                                              "AdMobAds - RewardedAdShow - rewardedAd is Empty",
                                              "AdMobAds - RewardedAdShow - Rewarded ad cannot be shown"};
const AdMobAds::Lines AdMobAds::interstitialLines{"InterstitialAdRequest",
                                                  "InterstitialAdShow",
                                                  "AdMobAds - InterstitialAdRequest - RequestFailed - Error: ",
                                                  "AdMobAds - InterstitialAdRequest - RequestFailed",
                                                  "AdMobAds - InterstitialAdRequest - RequestSuccess",
                                                  "AdMobAds - InterstitialAdShow - interstitialAd is Empty",
                                                  "AdMobAds - InterstitialAdShow - Interstitial ad cannot be shown"};

void AdMobAds::InitializeAds() {
    // An absent status means the start failed: isInitialized is left as it was and nobody is
    // called back. The life token is tested before any member is written, since the answer may
    // come after the back-end is gone.
    Sdk().Initialize([this, life = Life()](const std::optional<sdk::AdMobInitializationStatus>& status) {
        if (life.expired()) return;
        if (!status) {
            log::Error("AdMobAds - Initialize Failed");
            return;
        }
        initializationStatus = status;
        isInitialized = true;
        log::Info("AdMobAds - Initialized");
    });
}

// One body serves both full-screen kinds: slot and idField are member pointers naming the fields
// to work on, and Ad selects the SDK call and the ad unit.
template <class Ad>
void AdMobAds::Request(const Lines& lines, std::shared_ptr<Ad> AdMobAds::*slot,
                       std::optional<std::string> BaseAds::*idField, AdAction onSuccess, AdAction onFailure) {
    // This comes before the previous ad is freed, so a refused request leaves a loaded ad in its
    // slot. The config is dereferenced below on the strength of this check.
    if (!CheckReady(lines.requestName, onFailure)) return;
    // A new request ends the kind's previous ad, shown or not.
    if (auto previous = std::exchange(this->*slot, nullptr)) previous->Destroy();
    // Anything that is not the rewarded type is treated as an interstitial, so a third ad type
    // would need its own branch here and at the load call.
    constexpr bool isRewarded = std::is_same_v<Ad, sdk::AdMobRewardedAd>;
    const std::string& adUnit = isRewarded ? config->mediationKeys.REWARDED : config->mediationKeys.INTERSTITIAL;
    // The lines may be captured by reference because both tables are static; the two callbacks are
    // copied, since this call has returned by the time a late answer arrives.
    auto onLoaded = [this, life = Life(), &lines, slot, idField, onSuccess, onFailure](
                        std::shared_ptr<Ad> ad, const std::optional<sdk::AdMobError>& error) {
        // With the back-end gone no slot can take the ad, so it is destroyed here instead of being
        // left to the SDK.
        if (life.expired()) {
            if (ad) ad->Destroy();
            return;
        }
        if (error || !ad) {
            if (error)
                log::Info("{}{}", lines.loadError, error->message);
            else
                log::Info("{}", lines.noAd);
            this->*idField = std::string();
            Call(onFailure);
            return;
        }
        log::Info("{}", lines.loaded);
        // Two requests answered in turn: the later ad replaces the earlier, which is freed.
        if (auto replaced = std::exchange(this->*slot, std::move(ad))) replaced->Destroy();
        Call(onSuccess);
    };
    // The choice has to be made at compile time: the handler takes a pointer to one ad type, and
    // the other load call would not accept it.
    if constexpr (isRewarded)
        Sdk().LoadRewardedAd(adUnit, sdk::AdMobAdRequest{}, std::move(onLoaded));
    else
        Sdk().LoadInterstitialAd(adUnit, sdk::AdMobAdRequest{}, std::move(onLoaded));
}

template <class Ad>
bool AdMobAds::CanShow(const Lines& lines, const std::shared_ptr<Ad>& ad, const AdAction& onFailed) const {
    // The checks go from the general to the particular, and the first that fails is the one
    // reported through onFailed. CanShowAd is asked last because it needs an ad object to ask.
    if (!CheckInitialized(lines.showName, onFailed)) return false;
    if (!ad) {
        Refuse(lines.noAdObject, onFailed);
        return false;
    }
    if (!ad->CanShowAd()) {
        Refuse(lines.cannotShow, onFailed);
        return false;
    }
    return true;
}

void AdMobAds::AttachRelays(sdk::AdMobFullScreenAd& ad, const std::string& prefix, AdAction onImpression,
                            AdAction onClicked) {
    // The prefix is captured by value because the handlers stay on the ad after this call has
    // returned. The paid amount is ignored; only the fact is logged.
    ad.onAdPaid.Add([prefix](const sdk::AdMobAdValue&) { log::Info("{}estimated to have earned money", prefix); });
    ad.onAdImpressionRecorded.Add(Relay(prefix + "impression is recorded for an ad", std::move(onImpression)));
    ad.onAdClicked.Add(Relay(prefix + "click is recorded for an ad", std::move(onClicked)));
    ad.onAdFullScreenContentOpened.Add([prefix] { log::Info("{}ad opened full screen content", prefix); });
}

void AdMobAds::RewardedAdRequest(AdAction onSuccess, AdAction onFailure) {
    Request(rewardedLines, &AdMobAds::rewardedAd, &AdMobAds::rewardedAdId, std::move(onSuccess), std::move(onFailure));
}

void AdMobAds::InterstitialAdRequest(AdAction onSuccess, AdAction onFailure) {
    Request(interstitialLines, &AdMobAds::interstitialAd, &AdMobAds::interstitialAdId, std::move(onSuccess),
            std::move(onFailure));
}

void AdMobAds::RewardedAdShow(AdAction onImpression, AdAction onClicked, AdClosed onClosed, AdAction onRewarded,
                              AdAction onFailed) {
    if (!CanShow(rewardedLines, rewardedAd, onFailed)) return;
    log::Info("AdMobAds - RewardedAdShow - Showing rewarded ad");
    // The ad is held here: a relay may destroy and drop it while it is showing.
    std::shared_ptr<sdk::AdMobRewardedAd> ad = rewardedAd;
    AttachRelays(*ad, "AdMobAds - RewardedAdShow - ", std::move(onImpression), std::move(onClicked));
    // The flag is shared by the reward and close handlers, which run at different times after this
    // method has returned. It is read at the close, so a reward counts only if it came earlier:
    // reward then close gives Completed, close alone gives Skipped.
    auto rewardEarned = std::make_shared<bool>(false);
    ad->onAdFullScreenContentClosed.Add([this, life = Life(), rewardEarned, onClosed] {
        log::Info("AdMobAds - RewardedAdShow - ad closed. RewardEarned: {}", *rewardEarned);
        Call(onClosed, *rewardEarned ? ShowAdsState::Completed : ShowAdsState::Skipped);
        // The token is tested after the callback, not before, because the callback itself may take
        // the back-end down. The caller still hears of the close in either case.
        if (!life.expired()) RewardedAdDestroy();
    });
    // A failure to open reports onFailed and frees the ad, so another show needs a new request.
    ad->onAdFullScreenContentFailed.Add([this, life = Life(), onFailed](const sdk::AdMobError& error) {
        log::Info("AdMobAds - RewardedAdShow - ad failed to open: {}", error.message);
        Call(onFailed);
        if (!life.expired()) RewardedAdDestroy();
    });
    // The handlers above are attached before Show so that no event of this showing can be missed.
    ad->Show([rewardEarned, onRewarded = std::move(onRewarded)](const sdk::AdMobReward& reward) {
        *rewardEarned = true;
        log::Info("AdMobAds - RewardedAdShow - Reward earned: {} {}", reward.amount, reward.type);
        Call(onRewarded);
    });
}

void AdMobAds::InterstitialAdShow(AdAction onImpression, AdAction onClicked, AdClosed onClosed, AdAction onFailed) {
    if (!CanShow(interstitialLines, interstitialAd, onFailed)) return;
    // As with rewarded ads, this local pointer keeps the object alive through Show even if a
    // handler empties the slot meanwhile.
    std::shared_ptr<sdk::AdMobInterstitialAd> ad = interstitialAd;
    AttachRelays(*ad, "AdMobAds - InterstitialAdShow - ", std::move(onImpression), std::move(onClicked));
    ad->onAdFullScreenContentClosed.Add([this, life = Life(), onClosed] {
        log::Info("AdMobAds - InterstitialAdShow - ad closed full screen content");
        // An interstitial has no reward to miss, so closing it is reported as Completed.
        Call(onClosed, ShowAdsState::Completed);
        if (!life.expired()) InterstitialAdDestroy();
    });
    ad->onAdFullScreenContentFailed.Add([this, life = Life(), onFailed](const sdk::AdMobError&) {
        log::Info("AdMobAds - InterstitialAdShow - ad failed to open full screen content");
        Call(onFailed);
        if (!life.expired()) InterstitialAdDestroy();
    });
    log::Info("AdMobAds - InterstitialAdShow - Showing interstitial ad");
    ad->Show();
}

void AdMobAds::RewardedAdDestroy() {
    if (!rewardedAd) return;
    log::Info("AdMobAds - RewardedAdDestroy");
    // The slot is emptied before Destroy runs, so a handler that gets back here during the call
    // finds nothing and returns. The temporary pointer keeps the object alive until Destroy is
    // done.
    std::exchange(rewardedAd, nullptr)->Destroy();
    rewardedAdId = std::string();
}

void AdMobAds::InterstitialAdDestroy() {
    if (!interstitialAd) return;
    log::Info("AdMobAds - InterstitialAdDestroy");
    std::exchange(interstitialAd, nullptr)->Destroy();
    interstitialAdId = std::string();
}

void AdMobAds::BannerAdRequest(AdAction onSuccess, AdAction onFailure) {
    if (!CheckReady("BannerAdRequest", onFailure)) return;
    if (auto previous = std::exchange(bannerAd, nullptr)) previous->Destroy();
    // The view takes its size and position here; changing those two fields later affects only the
    // next request.
    bannerAd = Sdk().CreateBannerView(config->mediationKeys.BANNER, bannerAdSize, bannerAdPsition);
    if (!bannerAd) {
        Refuse("AdMobAds - BannerAdRequest - RequestFailed: no banner view", onFailure);
        return;
    }
    // A failed load leaves the view in place.
    bannerAd->onBannerAdLoaded.Add(Relay("AdMobAds - BannerAdRequest - RequestSuccess", std::move(onSuccess)));
    // No life token is needed, as the handler uses only what it captured. It stays on the view, so
    // it answers each failed load of that view, not just the first.
    bannerAd->onBannerAdLoadFailed.Add([onFailure = std::move(onFailure)](const sdk::AdMobError& error) {
        log::Info("AdMobAds - BannerAdRequest - RequestFailed: {}", error.message);
        Call(onFailure);
    });
    // The load starts last, once both answers have a handler.
    bannerAd->LoadAd(sdk::AdMobAdRequest{});
}

void AdMobAds::BannerAdShow(AdAction onImpression, AdAction onClicked, AdAction onFailed) {
    if (!CheckInitialized("BannerAdShow", onFailed)) return;
    // This tests for a view, not for a finished load, so a show is let through while the load is
    // still pending or after it failed.
    if (!bannerAd) {
        Refuse("AdMobAds - BannerAdShow - bannerAd is Empty", onFailed);
        return;
    }
    // Each show adds its relays to the same view.
    bannerAd->onAdPaid.Add(
        [](const sdk::AdMobAdValue&) { log::Info("AdMobAds - BannerAdShow - estimated to have earned money"); });
    bannerAd->onAdImpressionRecorded.Add(
        Relay("AdMobAds - BannerAdShow - impression is recorded for an ad", std::move(onImpression)));
    bannerAd->onAdClicked.Add(Relay("AdMobAds - BannerAdShow - click is recorded for an ad", std::move(onClicked)));
    log::Info("AdMobAds - BannerAdShow - showing banner ad");
    bannerAd->Show();
}

void AdMobAds::BannerAdDestroy() {
    if (!bannerAd) return;
    log::Info("AdMobAds - BannerAdDestroy");
    std::exchange(bannerAd, nullptr)->Destroy();
    bannerAdId = std::string();
}

void AdMobAds::OnDestroy() {
    // The casts give both pointers the common base type, which the braced list needs to have a
    // single element type. Either may be null.
    for (sdk::AdMobFullScreenAd* ad : {static_cast<sdk::AdMobFullScreenAd*>(rewardedAd.get()),
                                       static_cast<sdk::AdMobFullScreenAd*>(interstitialAd.get())})
        if (ad) ad->Destroy();
    if (bannerAd) bannerAd->Destroy();
    rewardedAd.reset();
    interstitialAd.reset();
    bannerAd.reset();
}

}  // namespace vorn
