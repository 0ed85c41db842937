#pragma once
// An ad back-end on the AppLovin MAX SDK. It keeps the ad-unit identifiers that the SDK's global events name,
// keeps each call's callbacks until those events answer it (the next call of the same kind replaces them),
// and retries failed rewarded and interstitial loads after 2, 4, 8, 16, 32 and 64 seconds before it reports a
// failure. Its app-open ad stays off (appOpenAdState). Nothing in the game creates it (AdsManager's
// InitApplovin would).
#include <functional>
#include <optional>
#include <vector>

#include "platform/sdk/AppLovinMaxSdk.h"
#include "services/ads/ConsentAds.h"

namespace vorn {

class ApplovinAds : public ConsentAds<ApplovinAdsConfig> {
  public:
    static constexpr int maxRetryAttempts = 6;

    // Starts the SDK; called by the consent flow once ads may be requested. The back-end counts as initialised
    // when the SDK reports itself started.
    void InitializeAds() override;
    void RewardedAdRequest(AdAction onSuccess, AdAction onFailure) override;
    void RewardedAdShow(AdAction onImpression, AdAction onClicked, AdClosed onClosed, AdAction onRewarded,
                        AdAction onFailed) override;
    bool IsRewardedAdReady() override;
    void InterstitialAdRequest(AdAction onSuccess, AdAction onFailure) override;
    void InterstitialAdShow(AdAction onImpression, AdAction onClicked, AdClosed onClosed, AdAction onFailed) override;
    bool IsInterstitialAdReady() override;
    void BannerAdRequest(AdAction onSuccess, AdAction onFailure) override;
    void BannerAdShow(AdAction onImpression, AdAction onClicked, AdAction onFailed) override;
    void BannerAdDestroy() override;
    bool IsBannerAdReady() override { return isInitialized && Holds(bannerAdId); }

    // Banner controls: before initialisation each logs its not-initialised line and does nothing; all but
    // SetBannerAdPosition also do nothing while no banner is loaded.
    void SetBannerAdSize(float newSize);
    // Applies to the next BannerAdRequest.
    void SetBannerAdPosition(sdk::MaxAdViewPosition newPosition);
    void StopAutoRefreshBannerAd();
    void StartAutoRefreshBannerAd();
    void LoadBannerAdManually();
    void BannerAdHide();

    // The app-open ad, shown (or loaded) when the app comes back, only while appOpenAdState is set.
    void ShowAppOpenAd(bool state);
    void OnAppOpenDismissedEvent(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
    // A phone app is paused when it goes to the background; the desktop's nearest is losing the focus.
    void OnApplicationPause(bool paused) { ShowAppOpenAd(!paused); }
    void OnApplicationFocus(bool focused) override { OnApplicationPause(!focused); }
    // Removes every handler from the SDK's events.
    void OnDestroy() override;

    std::optional<sdk::MaxSdkConfiguration> sdkConfiguration;
    bool appOpenAdState = false;
    sdk::MaxAdViewPosition bannerAdPosition = sdk::MaxAdViewPosition::BottomCenter;
    sdk::MaxColor bannerAdColor{1, 1, 1, 1};
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;

    AdAction RewardedAdLoadOnSuccess, RewardedAdLoadOnFailure;
    AdAction RewardedAdShowOnImpression, RewardedAdShowOnClicked;
    AdClosed RewardedAdShowOnClosed;
    AdAction RewardedAdShowOnFailed, RewardedAdShowOnRewarded;
    AdAction InterstitialAdLoadOnSuccess, InterstitialAdLoadOnFailure;
    AdAction InterstitialAdShowOnImpression, InterstitialAdShowOnClicked;
    AdClosed InterstitialAdShowOnClosed;
    AdAction InterstitialAdShowOnFailed;
    AdAction BannerAdLoadOnSuccess, BannerAdLoadOnFailure;
    AdAction BannerAdShowOnImpression, BannerAdShowOnClicked, BannerAdShowOnFailed;

  private:
    // What differs between rewarded and interstitial ads: the SDK format, the fields and the log lines.
    struct Kind;
    static const Kind rewarded;
    static const Kind interstitial;

    void Request(const Kind& kind, AdAction onSuccess, AdAction onFailure);
    void Load(const Kind& kind);
    bool IsReady(const Kind& kind);
    // False after logging and onFailed when the kind cannot be shown now.
    bool CanShow(const Kind& kind, const AdAction& onFailed);
    const std::string& AdUnit(const Kind& kind) const;

    void OnSdkInitialized(const sdk::MaxSdkConfiguration& configuration);
    void Subscribe(const Kind& kind);
    void SubscribeBanner();
    // Adds a handler that ends with this back-end, and remembers how to remove it.
    template <class... Args, class Handler>
    void Listen(sdk::SdkEvent<Args...>& event, Handler handler);
    // The banner controls' guard.
    bool CanControlBanner(const char* operation) const;

    std::vector<std::function<void()>> unsubscribe;
    sdk::AppLovinMaxSdk* subscribedTo = nullptr;
    int sdkStartedHandler = 0;
};

}  // namespace vorn
