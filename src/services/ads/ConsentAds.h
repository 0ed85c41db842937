#pragma once
// What the AdMob and AppLovin back-ends share: their SDK starts only after the ad-consent flow. Init keeps the
// config (another kind of config leaves none) and starts the flow, which later calls InitializeAds on the
// current back-end. Neither network's native ads are supported: those calls fail at once, without a log line.
#include "services/ads/BaseAds.h"
#include "services/ads/GoogleConsentManager.h"

namespace vorn {

template <class Config>
class ConsentAds : public BaseAds {
  public:
    void Init(std::shared_ptr<BaseAdsConfig> newConfig) override {
        config = std::dynamic_pointer_cast<Config>(std::move(newConfig));
        if (GoogleConsentManager* consent = GoogleConsentManager::Instance()) consent->InitializeConsent();
    }

    void NativeBannerAdRequest(AdAction, AdAction onFailure) override { Call(onFailure); }
    void NativeMultipleBannerAdRequest(int, AdAction, AdAction onFailure) override { Call(onFailure); }
    void NativeBannerAdShow(const NativeData&, AdAction, AdAction, AdAction onFailed) override { Call(onFailed); }
    bool IsNativeBannerAdReady() override { return false; }
    void NativeBannerAdDestroy() override {}

    std::shared_ptr<Config> config;

  protected:
    // Requests and shows go on only once the SDK has started and there is a config to name the ad units.
    bool CheckReady(const char* operation, const AdAction& onFail) const {
        return CheckInitialized(operation, onFail, config != nullptr);
    }
};

}  // namespace vorn
