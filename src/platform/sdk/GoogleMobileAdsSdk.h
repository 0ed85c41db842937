#pragma once
// The calls the AdMob ad back-end makes of the Google Mobile Ads SDK. The SDK hands out ad objects: a loaded
// rewarded or interstitial ad, and a banner view; each raises its own events on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/SdkSlot.h"

namespace vorn::sdk {

// A load or show error; the game reads only its message.
struct AdMobError {
    int code = 0;
    std::string message;
};

// What an ad earned, as the SDK estimates it.
struct AdMobAdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

struct AdMobReward {
    double amount = 0;
    std::string type;
};

// The SDK's state once it has started: each mediation adapter by name, and whether it is ready.
struct AdMobInitializationStatus {
    std::vector<std::pair<std::string, bool>> adapters;
};

// A new request with every setting at its default.
struct AdMobAdRequest {};

struct AdMobAdSize {
    int width = 320;
    int height = 50;
    // The standard banner.
    static constexpr AdMobAdSize Banner() { return {320, 50}; }
};

enum class AdMobAdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A loaded full-screen ad. It can be shown once; Destroy frees it, and a destroyed ad raises nothing more.
class AdMobFullScreenAd {
  public:
    virtual ~AdMobFullScreenAd() = default;
    virtual bool CanShowAd() const = 0;
    virtual void Destroy() = 0;

    SdkEvent<const AdMobAdValue&> onAdPaid;
    SdkEvent<> onAdImpressionRecorded;
    SdkEvent<> onAdClicked;
    SdkEvent<> onAdFullScreenContentOpened;
    SdkEvent<> onAdFullScreenContentClosed;
    SdkEvent<const AdMobError&> onAdFullScreenContentFailed;
};

class AdMobRewardedAd : public AdMobFullScreenAd {
  public:
    // `onUserEarnedReward` once the player has earned the reward, before the ad closes.
    virtual void Show(std::function<void(const AdMobReward&)> onUserEarnedReward) = 0;
};

class AdMobInterstitialAd : public AdMobFullScreenAd {
  public:
    virtual void Show() = 0;
};

class AdMobBannerView {
  public:
    virtual ~AdMobBannerView() = default;
    virtual void LoadAd(const AdMobAdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    SdkEvent<> onBannerAdLoaded;
    SdkEvent<const AdMobError&> onBannerAdLoadFailed;
    SdkEvent<const AdMobAdValue&> onAdPaid;
    SdkEvent<> onAdImpressionRecorded;
    SdkEvent<> onAdClicked;
};

class GoogleMobileAdsSdk {
  public:
    // A load answers once: an ad, or an error (in principle neither).
    template <class Ad>
    using OnLoaded = std::function<void(std::shared_ptr<Ad> ad, const std::optional<AdMobError>& error)>;

    virtual ~GoogleMobileAdsSdk() = default;
    // Answers once, on the main thread; no status means the SDK failed to start.
    virtual void Initialize(std::function<void(const std::optional<AdMobInitializationStatus>& status)> onDone) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, const AdMobAdRequest& request,
                                OnLoaded<AdMobRewardedAd> onLoaded) = 0;
    virtual void LoadInterstitialAd(const std::string& adUnitId, const AdMobAdRequest& request,
                                    OnLoaded<AdMobInterstitialAd> onLoaded) = 0;
    virtual std::shared_ptr<AdMobBannerView> CreateBannerView(const std::string& adUnitId, AdMobAdSize size,
                                                              AdMobAdPosition position) = 0;
};

// Desktop stand-in. It starts at once (next frame) with one adapter, the desktop's test ads. Rewarded and
// interstitial ads load while test ads are available and show on the test ad screen: opened and impression
// when it is up, the reward (rewarded ads watched to their end) and closed when the player closes it. The
// desktop serves no banners: a banner's load fails.
class DesktopGoogleMobileAdsSdk : public GoogleMobileAdsSdk {
  public:
    void Initialize(std::function<void(const std::optional<AdMobInitializationStatus>& status)> onDone) override;
    void LoadRewardedAd(const std::string& adUnitId, const AdMobAdRequest& request,
                        OnLoaded<AdMobRewardedAd> onLoaded) override;
    void LoadInterstitialAd(const std::string& adUnitId, const AdMobAdRequest& request,
                            OnLoaded<AdMobInterstitialAd> onLoaded) override;
    std::shared_ptr<AdMobBannerView> CreateBannerView(const std::string& adUnitId, AdMobAdSize size,
                                                      AdMobAdPosition position) override;
};

using GoogleMobileAds = SdkSlot<GoogleMobileAdsSdk, DesktopGoogleMobileAdsSdk>;

}  // namespace vorn::sdk
