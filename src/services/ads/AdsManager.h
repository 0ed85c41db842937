#pragma once
// Advertisements: AdsManager::Instance()->GetCurrentAds() is the ad back-end, or null until start-up has called
// Init (or when the config asset "configs/services/AdsManager.json" has no Tapsell entry). Init creates the
// Tapsell back-end, the one the game uses.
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
    // The two other back-ends: each is complete, and nothing in the game calls these.
    void InitApplovin();
    void InitAdMob();
    friend class AdsBackEndsTest;

    Weak<BaseAds> currentAds;
};

}  // namespace vorn
