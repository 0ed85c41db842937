#pragma once
// The analytics vocabulary types and the configs of the analytics back-ends.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/JsonRecord.h"

namespace vorn {

enum class AnalyticType { FirebaseAnalytics = 0, GameAnalytics = 1, AppMetrica = 2 };
VORN_ENUM(AnalyticType, FirebaseAnalytics, GameAnalytics, AppMetrica)

enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
VORN_ENUM(ProgressionStatus, Undefined, Start, Complete, Fail)

enum class ResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };
VORN_ENUM(ResourceFlowType, Undefined, Source, Sink)

// The target list of a send: absent means every configured back-end.
using AnalyticTypes = std::optional<std::vector<AnalyticType>>;

struct BaseAnalyticsConfig {
    AnalyticType type = AnalyticType::FirebaseAnalytics;
    virtual ~BaseAnalyticsConfig() = default;
};
VORN_RECORD(BaseAnalyticsConfig, (), (type))

struct AppMetricaAnalyticsConfig : BaseAnalyticsConfig {
    std::string apiKey;
};
VORN_RECORD(AppMetricaAnalyticsConfig, (BaseAnalyticsConfig), (apiKey))

struct FireBaseAnalyticsConfig : BaseAnalyticsConfig {};
VORN_RECORD(FireBaseAnalyticsConfig, (BaseAnalyticsConfig), ())

struct GameAnalyticsConfig : BaseAnalyticsConfig {
    std::vector<std::string> availableResourceCurrencies;
    std::vector<std::string> availableResourceItemTypes;
};
VORN_RECORD(GameAnalyticsConfig, (BaseAnalyticsConfig), (availableResourceCurrencies, availableResourceItemTypes))

// One entry of the manager's list: the back-end to make and its config (which may be missing or of another
// kind; the back-ends that read it then fail their Init).
struct AnalyticTypeConfig {
    AnalyticType type = AnalyticType::FirebaseAnalytics;
    std::shared_ptr<BaseAnalyticsConfig> config;
};
VORN_RECORD(AnalyticTypeConfig, (), (type, config))

// The config asset "configs/services/AnalyticsManager.json".
struct AnalyticsManagerConfig {
    std::vector<AnalyticTypeConfig> analyticsTypeConfig;
};
VORN_RECORD(AnalyticsManagerConfig, (), (analyticsTypeConfig))

}  // namespace vorn

namespace vorn::records {
template <>
struct JsonCodec<std::shared_ptr<BaseAnalyticsConfig>> {
    static void Write(nlohmann::json& out, const std::shared_ptr<BaseAnalyticsConfig>& value);
    static bool Read(const nlohmann::json& in, std::shared_ptr<BaseAnalyticsConfig>& value, std::string& error);
};
}  // namespace vorn::records
