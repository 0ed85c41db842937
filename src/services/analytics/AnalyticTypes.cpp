/*
 * Writes an analytics config held by a base pointer to JSON and reads it back without losing the
 * fields of its derived type. Writing finds that type by dynamic_cast, reading by the "type"
 * field.
 */
#include "services/analytics/AnalyticTypes.h"

#include "services/ServiceConfig.h"

namespace vorn::records {

void JsonCodec<std::shared_ptr<BaseAnalyticsConfig>>::Write(nlohmann::json& out,
                                                            const std::shared_ptr<BaseAnalyticsConfig>& value) {
    // The derived types are tried before the base, whose branch would drop their extra fields.
    // FireBaseAnalyticsConfig adds none, so the base branch serves it too; a null pointer fails
    // both casts and is written as JSON null.
    if (auto* appMetrica = dynamic_cast<const AppMetricaAnalyticsConfig*>(value.get()))
        out = ToJson(*appMetrica);
    else if (auto* game = dynamic_cast<const GameAnalyticsConfig*>(value.get()))
        out = ToJson(*game);
    else if (value)
        out = ToJson(*value);
    else
        out = nullptr;
}

bool JsonCodec<std::shared_ptr<BaseAnalyticsConfig>>::Read(const nlohmann::json& in,
                                                           std::shared_ptr<BaseAnalyticsConfig>& value,
                                                           std::string& error) {
    // Cleared first, so JSON null succeeds with an empty pointer, and a failed read of the kind
    // leaves no old config behind.
    value.reset();
    if (in.is_null()) return true;
    AnalyticType kind = AnalyticType::FirebaseAnalytics;
    if (!ReadKind(in, "type", kind, error)) return false;
    switch (kind) {
        case AnalyticType::AppMetrica:
            return FillAs<AppMetricaAnalyticsConfig>(in, value, error);
        case AnalyticType::GameAnalytics:
            return FillAs<GameAnalyticsConfig>(in, value, error);
        case AnalyticType::FirebaseAnalytics:
            return FillAs<FireBaseAnalyticsConfig>(in, value, error);
    }
    // Reached only when kind holds none of the three enumerators.
    return FillAs<BaseAnalyticsConfig>(in, value, error);
}

}  // namespace vorn::records
