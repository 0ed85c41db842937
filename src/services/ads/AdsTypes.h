/*
 * Holds the data that passes between the ads config asset, the manager and the ad back-ends. An
 * AdsManagerConfig lists entries, each pairing a back-end type with a config held by base pointer;
 * the codec declared at the end restores the config's concrete class. Back-ends report through the
 * two callback types, run with Call.
 */
#pragma once
// The ad kinds, the configs of the ad back-ends and the callbacks they report through.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/records/JsonRecord.h"
#include "engine/scene/Weak.h"

namespace vorn {

class Object;

// A new kind has to be added here, in the VORN_ENUM list below and in the switch of the config
// codec's Read.
enum class AdsType { Tapsell = 0, Applovin = 1, AdMob = 2 };
VORN_ENUM(AdsType, Tapsell, Applovin, AdMob)

// How a shown full-screen ad ended; anything but Completed counts as cancelled.
enum class ShowAdsState { Completed = 0, Skipped = 1, Unknown = 2 };
VORN_ENUM(ShowAdsState, Completed, Skipped, Unknown)

struct TapsellMediationKeys {
    std::string REWARDED = "7f3a2b90-4c1d-4e8f-9a6b-2c5d8e0f1a34";
    std::string INTERSTITIAL = "5e81c3d2-07ab-4f96-8c1e-b4a92d6f3e05";
    std::string NATIVE = "a64f9b1c-3e2d-4a87-b05c-71e8f2c9d416";
    std::string BANNER = "0b7c4e1a-92f3-4d68-a1b5-c3f8e6d20947";
};
VORN_RECORD(TapsellMediationKeys, (), (REWARDED, INTERSTITIAL, NATIVE, BANNER))

inline constexpr const char* adUnitPlaceholder = "«Android-ad-unit-ID»";

struct AdMobMediationKeys {
    std::string OPEN = adUnitPlaceholder;
    std::string BANNER = adUnitPlaceholder;
    std::string INTERSTITIAL = adUnitPlaceholder;
    std::string REWARDED = adUnitPlaceholder;
};
VORN_RECORD(AdMobMediationKeys, (), (OPEN, BANNER, INTERSTITIAL, REWARDED))

struct ApplovinMediationKeys {
    std::string OPEN = adUnitPlaceholder;
    std::string BANNER = adUnitPlaceholder;
    std::string INTERSTITIAL = adUnitPlaceholder;
    std::string REWARDED = adUnitPlaceholder;
};
VORN_RECORD(ApplovinMediationKeys, (), (OPEN, BANNER, INTERSTITIAL, REWARDED))

struct BaseAdsConfig {
    // The derived configs inherit this default. An AdMobAdsConfig or ApplovinAdsConfig made in
    // code must set it, or its JSON would be read back as a TapsellAdsConfig.
    AdsType type = AdsType::Tapsell;
    // Makes the type polymorphic, which the dynamic_cast tests in the codec's Write depend on.
    virtual ~BaseAdsConfig() = default;
};
VORN_RECORD(BaseAdsConfig, (), (type))

struct TapsellAdsConfig : BaseAdsConfig {
    std::string key;
    TapsellMediationKeys mediationKeys;
};
VORN_RECORD(TapsellAdsConfig, (BaseAdsConfig), (key, mediationKeys))

struct AdMobAdsConfig : BaseAdsConfig {
    std::string key;
    AdMobMediationKeys mediationKeys;
};
VORN_RECORD(AdMobAdsConfig, (BaseAdsConfig), (key, mediationKeys))

struct ApplovinAdsConfig : BaseAdsConfig {
    std::string key;
    ApplovinMediationKeys mediationKeys;
};
VORN_RECORD(ApplovinAdsConfig, (BaseAdsConfig), (key, mediationKeys))

struct AdsTypeConfig {
    // The manager picks the first entry with the wanted type. The class of config follows from the
    // type inside the config, not from this one.
    AdsType type = AdsType::Tapsell;
    std::shared_ptr<BaseAdsConfig> config;
};
VORN_RECORD(AdsTypeConfig, (), (type, config))

// The config asset "configs/services/AdsManager.json".
struct AdsManagerConfig {
    // If this is empty, the manager finds no entry for a back-end, logs a warning and creates
    // none.
    std::vector<AdsTypeConfig> adsTypeConfig;
};
VORN_RECORD(AdsManagerConfig, (), (adsTypeConfig))

// The seven scene objects of a native-ad layout.
struct NativeData {
    Weak<Object> advertiser, banner, description, icon, title, adChoices, cta;
};

using AdAction = std::function<void()>;
using AdClosed = std::function<void(ShowAdsState)>;

// Calls a callback that may be absent.
inline void Call(const AdAction& action) {
    // Running an empty std::function would throw, so callers may pass none.
    if (action) action();
}
inline void Call(const AdClosed& action, ShowAdsState state) {
    if (action) action(state);
}

}  // namespace vorn

namespace vorn::records {
// This has to be declared before the first conversion of such a pointer, or the derived fields
// would not be handled.
template <>
struct JsonCodec<std::shared_ptr<BaseAdsConfig>> {
    static void Write(nlohmann::json& out, const std::shared_ptr<BaseAdsConfig>& value);
    static bool Read(const nlohmann::json& in, std::shared_ptr<BaseAdsConfig>& value, std::string& error);
};
}  // namespace vorn::records
