#pragma once
// The calls the Tapsell ad back-end makes of the Tapsell mediation SDK.
#include <functional>
#include <string>

#include "platform/sdk/SdkSlot.h"

namespace vorn::sdk {

enum class TapsellCompletionState { Completed, Skipped, Unknown };
enum class TapsellBannerSize {
    Banner30050,
    Banner32050,
    Banner320100,
    Banner250250,
    Banner300250,
    Banner46860,
    Banner72890,
    Banner160600,
    BannerAdaptive
};
enum class TapsellBannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// A native-ad layout, built with the SDK's builder from seven scene objects, named here by their paths.
struct TapsellNativeAdView {
    std::string advertiser, banner, description, icon, title, adChoices, callToAction;
};

class TapsellSdk {
  public:
    using OnId = std::function<void(const std::string& adId)>;
    using OnError = std::function<void(const std::string& error)>;
    using OnEvent = std::function<void()>;
    using OnClosed = std::function<void(TapsellCompletionState)>;

    virtual ~TapsellSdk() = default;
    virtual void SetUserConsent(bool consent) = 0;
    virtual void RequestRewardedAd(const std::string& zoneId, OnId onSuccess, OnError onFailure) = 0;
    virtual void RequestInterstitialAd(const std::string& zoneId, OnId onSuccess, OnError onFailure) = 0;
    virtual void RequestNativeAd(const std::string& zoneId, OnId onSuccess, OnError onFailure) = 0;
    // onSuccess once for each ad loaded.
    virtual void RequestMultipleNativeAds(const std::string& zoneId, int maximumCount, OnId onSuccess,
                                          OnError onFailure) = 0;
    virtual void RequestBannerAd(const std::string& zoneId, TapsellBannerSize size, OnId onSuccess,
                                 OnError onFailure) = 0;
    virtual void ShowRewardedAd(const std::string& adId, OnEvent onImpression, OnEvent onClicked, OnClosed onClosed,
                                OnError onFailed, OnEvent onRewarded) = 0;
    virtual void ShowInterstitialAd(const std::string& adId, OnEvent onImpression, OnEvent onClicked, OnClosed onClosed,
                                    OnError onFailed) = 0;
    virtual void ShowNativeAd(const std::string& adId, const TapsellNativeAdView& view, OnEvent onImpression,
                              OnEvent onClicked, OnError onFailed) = 0;
    virtual void ShowBannerAd(const std::string& adId, TapsellBannerPosition position, OnEvent onImpression,
                              OnEvent onClicked, OnError onFailed) = 0;
    virtual void DestroyNativeAd(const std::string& adId) = 0;
    virtual void DestroyBannerAd(const std::string& adId) = 0;
};

// Desktop stand-in. Rewarded and interstitial ads load (next frame) while test ads are available and show on
// the test ad screen: a rewarded ad watched to its end rewards and closes as Completed, one closed early
// closes as Skipped. The desktop serves no native or banner ads: those requests fail.
class DesktopTapsellSdk : public TapsellSdk {
  public:
    void SetUserConsent(bool consent) override;
    void RequestRewardedAd(const std::string& zoneId, OnId onSuccess, OnError onFailure) override;
    void RequestInterstitialAd(const std::string& zoneId, OnId onSuccess, OnError onFailure) override;
    void RequestNativeAd(const std::string& zoneId, OnId onSuccess, OnError onFailure) override;
    void RequestMultipleNativeAds(const std::string& zoneId, int maximumCount, OnId onSuccess,
                                  OnError onFailure) override;
    void RequestBannerAd(const std::string& zoneId, TapsellBannerSize size, OnId onSuccess, OnError onFailure) override;
    void ShowRewardedAd(const std::string& adId, OnEvent onImpression, OnEvent onClicked, OnClosed onClosed,
                        OnError onFailed, OnEvent onRewarded) override;
    void ShowInterstitialAd(const std::string& adId, OnEvent onImpression, OnEvent onClicked, OnClosed onClosed,
                            OnError onFailed) override;
    void ShowNativeAd(const std::string& adId, const TapsellNativeAdView& view, OnEvent onImpression, OnEvent onClicked,
                      OnError onFailed) override;
    void ShowBannerAd(const std::string& adId, TapsellBannerPosition position, OnEvent onImpression, OnEvent onClicked,
                      OnError onFailed) override;
    void DestroyNativeAd(const std::string& adId) override;
    void DestroyBannerAd(const std::string& adId) override;

    bool UserConsent() const { return consent; }

  private:
    void Request(const std::string& kind, OnId onSuccess, OnError onFailure);
    void Show(const std::string& kind, const std::string& adId, OnEvent onImpression, OnClosed onClosed,
              OnError onFailed, OnEvent onRewarded);
    bool consent = false;
};

using Tapsell = SdkSlot<TapsellSdk, DesktopTapsellSdk>;

}  // namespace vorn::sdk
