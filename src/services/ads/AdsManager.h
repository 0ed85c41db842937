#pragma once
// Advertisements: AdsManager::Instance()->GetCurrentAds() is the ad back-end, or null until start-up has called
// Init (or when the config asset "configs/services/AdsManager.json" has no Tapsell entry).
#include "core/Singleton.h"
#include "services/ads/BaseAds.h"

namespace vorn {

class AdsManager : public MonoSingleton<AdsManager> {
  public:
    std::vector<AdsTypeConfig> adsTypeConfig;

    void Init();
    BaseAds* GetCurrentAds() const { return currentAds.Get(); }

  protected:
    void OnCreateSingleton() override;

  private:
    template <class Ads>
    void InitBackEnd(const char* logLine, const char* objectName, AdsType type);
    void InitTapsell();

    Weak<BaseAds> currentAds;
};

}  // namespace vorn
