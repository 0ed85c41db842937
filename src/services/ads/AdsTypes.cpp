/*
 * Converts a polymorphic ad config to and from JSON, choosing the concrete class by the object's
 * real type when writing and by its "type" member when reading.
 */
#include "services/ads/AdsTypes.h"

#include "services/ServiceConfig.h"

namespace vorn::records {

void JsonCodec<std::shared_ptr<BaseAdsConfig>>::Write(nlohmann::json& out,
                                                      const std::shared_ptr<BaseAdsConfig>& value) {
    // The pointer's static type shows only the base fields, so the real type is looked up first. A
    // null pointer is written as JSON null, which Read turns back into null.
    if (auto* tapsell = dynamic_cast<const TapsellAdsConfig*>(value.get()))
        out = ToJson(*tapsell);
    else if (auto* adMob = dynamic_cast<const AdMobAdsConfig*>(value.get()))
        out = ToJson(*adMob);
    else if (auto* applovin = dynamic_cast<const ApplovinAdsConfig*>(value.get()))
        out = ToJson(*applovin);
    else if (value)
        out = ToJson(*value);
    else
        out = nullptr;
}

bool JsonCodec<std::shared_ptr<BaseAdsConfig>>::Read(const nlohmann::json& in, std::shared_ptr<BaseAdsConfig>& value,
                                                     std::string& error) {
    value.reset();
    if (in.is_null()) return true;
    // This stands when "type" is absent, so such an object is read as a TapsellAdsConfig.
    AdsType kind = AdsType::Tapsell;
    if (!ReadKind(in, "type", kind, error)) return false;
    switch (kind) {
        case AdsType::Tapsell:
            return FillAs<TapsellAdsConfig>(in, value, error);
        case AdsType::AdMob:
            return FillAs<AdMobAdsConfig>(in, value, error);
        case AdsType::Applovin:
            return FillAs<ApplovinAdsConfig>(in, value, error);
    }
    return FillAs<BaseAdsConfig>(in, value, error);
}

}  // namespace vorn::records
