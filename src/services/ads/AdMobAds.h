#pragma once
// An ad back-end on the Google Mobile Ads SDK, by ad-unit identifier. It keeps the SDK's ad objects: a loaded
// rewarded or interstitial ad lives from its load to its close or failure (or the next request of its kind),
// a banner view from its request to the next request or BannerAdDestroy. Nothing in the game creates it
// (AdsManager's InitAdMob would).
#include <optional>

#include "platform/sdk/GoogleMobileAdsSdk.h"
#include "services/ads/ConsentAds.h"

namespace vorn {

class AdMobAds : public ConsentAds<AdMobAdsConfig> {
  public:
    // Starts the SDK; called by the consent flow once ads may be requested.
    void InitializeAds() override;
    void RewardedAdRequest(AdAction onSuccess, AdAction onFailure) override;
    void RewardedAdShow(AdAction onImpression, AdAction onClicked, AdClosed onClosed, AdAction onRewarded,
                        AdAction onFailed) override;
    bool IsRewardedAdReady() override { return rewardedAd && rewardedAd->CanShowAd(); }
    void InterstitialAdRequest(AdAction onSuccess, AdAction onFailure) override;
    void InterstitialAdShow(AdAction onImpression, AdAction onClicked, AdClosed onClosed, AdAction onFailed) override;
    bool IsInterstitialAdReady() override { return interstitialAd && interstitialAd->CanShowAd(); }
    void BannerAdRequest(AdAction onSuccess, AdAction onFailure) override;
    void BannerAdShow(AdAction onImpression, AdAction onClicked, AdAction onFailed) override;
    void BannerAdDestroy() override;
    bool IsBannerAdReady() override { return bannerAd != nullptr; }

    // Destroy the kind's ad object in the SDK, if there is one, and forget it.
    void RewardedAdDestroy();
    void InterstitialAdDestroy();

    std::optional<sdk::AdMobInitializationStatus> initializationStatus;
    std::shared_ptr<sdk::AdMobInterstitialAd> interstitialAd;
    std::shared_ptr<sdk::AdMobRewardedAd> rewardedAd;
    std::shared_ptr<sdk::AdMobBannerView> bannerAd;
    sdk::AdMobAdSize bannerAdSize = sdk::AdMobAdSize::Banner();
    sdk::AdMobAdPosition bannerAdPsition = sdk::AdMobAdPosition::Bottom;

    // The SDK's objects go with the back-end.
    void OnDestroy() override;

  private:
    // The log lines of one full-screen kind.
    struct Lines {
        const char* requestName;
        const char* showName;
        const char* loadError;
        const char* noAd;
        const char* loaded;
        const char* noAdObject;
        const char* cannotShow;
    };
    static const Lines rewardedLines;
    static const Lines interstitialLines;

    template <class Ad>
    void Request(const Lines& lines, std::shared_ptr<Ad> AdMobAds::*slot, std::optional<std::string> BaseAds::*idField,
                 AdAction onSuccess, AdAction onFailure);
    template <class Ad>
    bool CanShow(const Lines& lines, const std::shared_ptr<Ad>& ad, const AdAction& onFailed) const;
    // The relays that only log or pass on, the same for both kinds; `prefix` is "AdMobAds - RewardedAdShow - ".
    static void AttachRelays(sdk::AdMobFullScreenAd& ad, const std::string& prefix, AdAction onImpression,
                             AdAction onClicked);
};

}  // namespace vorn
