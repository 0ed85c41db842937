#pragma once
// The contract of an ad back-end. Absent callbacks are skipped. Before the back-end is initialised every request
// and show logs "<Class> - <Operation> - Ads not initialized" and fails.
#include <optional>

#include "engine/scene/Component.h"
#include "services/ads/AdsTypes.h"

namespace vorn {

class BaseAds : public Component {
  public:
    virtual void Init(std::shared_ptr<BaseAdsConfig> config) = 0;
    virtual void InitializeAds() {}
    virtual void RewardedAdRequest(AdAction onSuccess, AdAction onFailure) = 0;
    virtual void RewardedAdShow(AdAction onImpression, AdAction onClicked, AdClosed onClosed, AdAction onRewarded,
                                AdAction onFailed) = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void InterstitialAdRequest(AdAction onSuccess, AdAction onFailure) = 0;
    virtual void InterstitialAdShow(AdAction onImpression, AdAction onClicked, AdClosed onClosed,
                                    AdAction onFailed) = 0;
    virtual bool IsInterstitialAdReady() = 0;
    virtual void NativeBannerAdRequest(AdAction onSuccess, AdAction onFailure) = 0;
    virtual void NativeMultipleBannerAdRequest(int maximumCount, AdAction onSuccess, AdAction onFailure) = 0;
    virtual void NativeBannerAdShow(const NativeData& nativeData, AdAction onImpression, AdAction onClicked,
                                    AdAction onFailed) = 0;
    virtual bool IsNativeBannerAdReady() = 0;
    virtual void NativeBannerAdDestroy() = 0;
    virtual void BannerAdRequest(AdAction onSuccess, AdAction onFailure) = 0;
    virtual void BannerAdShow(AdAction onImpression, AdAction onClicked, AdAction onFailed) = 0;
    virtual void BannerAdDestroy() = 0;
    virtual bool IsBannerAdReady() = 0;

    std::optional<std::string> rewardedAdId;
    std::optional<std::string> interstitialAdId;
    std::vector<std::string> nativeAdId;
    std::optional<std::string> bannerAdId;
    // Set once the back-end can serve ads; each back-end says when.
    bool isInitialized = false;

  protected:
    // An identifier field holds an ad when it is neither none nor empty.
    static bool Holds(const std::optional<std::string>& id) { return id && !id->empty(); }
    // Logs the not-initialised line of an operation.
    void NotInitialized(const char* operation) const;
    // The guard at the top of a request or show: while the back-end is not initialised (or has no config of
    // its kind), logs the operation's not-initialised line, calls `onFail` and answers false.
    bool CheckInitialized(const char* operation, const AdAction& onFail, bool hasConfig = true) const;
    // A request or show that cannot go on: logs the line and calls `onFail`.
    static void Refuse(const std::string& line, const AdAction& onFail);
    // An SDK report passed on to a page's callback: logs the line, then calls the callback.
    static AdAction Relay(std::string line, AdAction then);
};

}  // namespace vorn
