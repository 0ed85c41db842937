#include "services/ads/AdsManager.h"

#include "engine/scene/Object.h"
#include "services/ServiceConfig.h"
#include "services/ads/AdMobAds.h"
#include "services/ads/ApplovinAds.h"
#include "services/ads/TapsellAds.h"
#include "services/ads/TestAdView.h"

namespace vorn {

void AdsManager::OnCreateSingleton() {
    if (adsTypeConfig.empty()) adsTypeConfig = LoadServiceConfig<AdsManagerConfig>("AdsManager").adsTypeConfig;
    if (!sdk::TestAds::Screen()) sdk::TestAds::SetScreen(&TestAdView::Shared());
}

void AdsManager::Init() {
    InitTapsell();
}

// Every back-end is made the same way: a child object of the manager, initialised with the first entry of its
// type, made current only once its Init has returned.
template <class Ads>
void AdsManager::InitBackEnd(const char* logLine, const char* objectName, AdsType type) {
    log::Info("{}", logLine);
    const AdsTypeConfig* entry = nullptr;
    for (const AdsTypeConfig& candidate : adsTypeConfig)
        if (candidate.type == type) {
            entry = &candidate;
            break;
        }
    if (!entry) {
        log::Warning("{} - No {} entry in the ad configs", logLine, records::EnumName(type));
        return;
    }
    // Start-up runs again after the saved game is cleared; the back-end made the first time is kept.
    if (dynamic_cast<Ads*>(currentAds.Get())) return;
    Object& child = GetObject().AddChild(objectName);
    Ads& ads = child.Add<Ads>();
    ads.Init(entry->config);
    currentAds = &ads;
}

void AdsManager::InitTapsell() {
    InitBackEnd<TapsellAds>("AdsManager - InitTapsell", "Tapsell", AdsType::Tapsell);
}

void AdsManager::InitApplovin() {
    InitBackEnd<ApplovinAds>("AdsManager - InitApplovin", "Applovin", AdsType::Applovin);
}

void AdsManager::InitAdMob() {
    InitBackEnd<AdMobAds>("AdsManager - InitAdMob", "AdMob", AdsType::AdMob);
}

}  // namespace vorn
