#pragma once
// The ad back-end the game creates: the Tapsell mediation SDK, asked by zone identifier.
#include "platform/sdk/TapsellSdk.h"
#include "services/ads/BaseAds.h"

namespace vorn {

class TapsellAds : public BaseAds {
  public:
    // Sets the SDK's user consent to granted, once per run; the app calls it when the first scene has loaded.
    static void OnFirstSceneLoaded();

    void Init(std::shared_ptr<BaseAdsConfig> config) override;
    void RewardedAdRequest(AdAction onSuccess, AdAction onFailure) override;
    void RewardedAdShow(AdAction onImpression, AdAction onClicked, AdClosed onClosed, AdAction onRewarded,
                        AdAction onFailed) override;
    bool IsRewardedAdReady() override { return Holds(rewardedAdId); }
    void InterstitialAdRequest(AdAction onSuccess, AdAction onFailure) override;
    void InterstitialAdShow(AdAction onImpression, AdAction onClicked, AdClosed onClosed, AdAction onFailed) override;
    bool IsInterstitialAdReady() override { return Holds(interstitialAdId); }
    void NativeBannerAdRequest(AdAction onSuccess, AdAction onFailure) override;
    void NativeMultipleBannerAdRequest(int maximumCount, AdAction onSuccess, AdAction onFailure) override;
    void NativeBannerAdShow(const NativeData& nativeData, AdAction onImpression, AdAction onClicked,
                            AdAction onFailed) override;
    bool IsNativeBannerAdReady() override { return !nativeAdId.empty(); }
    void NativeBannerAdDestroy() override;
    void BannerAdRequest(AdAction onSuccess, AdAction onFailure) override;
    void BannerAdShow(AdAction onImpression, AdAction onClicked, AdAction onFailed) override;
    void BannerAdDestroy() override;
    bool IsBannerAdReady() override { return Holds(bannerAdId); }

    void SetBannerAdPosition(sdk::TapsellBannerPosition newPosition);
    void SetBannerAdSize(sdk::TapsellBannerSize newSize);

    std::shared_ptr<TapsellAdsConfig> config;
    sdk::TapsellBannerPosition bannerAdPosition = sdk::TapsellBannerPosition::Bottom;
    sdk::TapsellBannerSize bannerAdSize = sdk::TapsellBannerSize::Banner32050;

  private:
    // The one way of the two full-screen kinds; `prefix` is "TapsellAds - RewardedAdRequest -" and so on.
    struct Kind;
    static const Kind rewarded;
    static const Kind interstitial;
    void Request(const Kind& kind, AdAction onSuccess, AdAction onFailure);
    void Show(const Kind& kind, AdAction onImpression, AdAction onClicked, AdClosed onClosed, AdAction onRewarded,
              AdAction onFailed);
};

}  // namespace vorn
