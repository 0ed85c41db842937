#pragma once
// The one way analytics events leave the game: AnalyticsManager::Instance()->SendAnalyticEvent(name, parameter,
// value). The first use creates the manager, which makes one back-end per entry of its config asset
// ("configs/services/AnalyticsManager.json") and fans every event out to them, or to the ones named.
#include <functional>

#include "core/Singleton.h"
#include "services/analytics/BaseAnalytic.h"

namespace vorn {

struct AnalyticData {
    AnalyticType type = AnalyticType::FirebaseAnalytics;
    std::shared_ptr<BaseAnalytic> analytic;
};

class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
  public:
    std::vector<AnalyticTypeConfig> analyticsTypeConfig;
    std::vector<AnalyticData> analytics;

    void Init();
    BaseAnalytic* GetAnalytic(AnalyticType type) const;

    void SendAnalyticEvent(const std::vector<std::string>& name, AnalyticTypes types = std::nullopt);
    void SendAnalyticEvent(const std::vector<std::string>& name, float value, AnalyticTypes types = std::nullopt);
    void SendAnalyticEvent(const std::string& name, const nlohmann::json& parameterData,
                           AnalyticTypes types = std::nullopt);
    void SendAnalyticEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue,
                           AnalyticTypes types = std::nullopt);
    // A literal text value goes to the text overload, not to a number one.
    void SendAnalyticEvent(const std::string& name, const std::string& parameterName, const char* parameterValue,
                           AnalyticTypes types = std::nullopt) {
        SendAnalyticEvent(name, parameterName, std::string(parameterValue), std::move(types));
    }
    void SendAnalyticEvent(const std::string& name, const std::string& parameterName, double parameterValue,
                           AnalyticTypes types = std::nullopt);
    void SendAnalyticEvent(const std::string& name, const std::string& parameterName, std::int64_t parameterValue,
                           AnalyticTypes types = std::nullopt);
    void SendAnalyticEvent(const std::string& name, const std::string& parameterName, std::int32_t parameterValue,
                           AnalyticTypes types = std::nullopt);
    void SendAnalyticEvent(const std::string& name, AnalyticTypes types = std::nullopt);
    void SendAnalyticBusinessEvent(const std::string& marketType, const std::string& itemType,
                                   const std::string& itemId, int price, const std::string& currency,
                                   AnalyticTypes types = std::nullopt);
    void ResetAnalyticsData(AnalyticTypes types = std::nullopt);
    void SendProgressionEvent(ProgressionStatus status, const std::vector<std::string>& name, int score,
                              AnalyticTypes types = std::nullopt);
    void SendProgressionEvent(ProgressionStatus status, const std::string& progression01,
                              const std::string& progression02, int score, AnalyticTypes types = std::nullopt);
    void SendProgressionEvent(ProgressionStatus status, const std::string& progression01,
                              const std::string& progression02, const std::string& progression03, int score,
                              AnalyticTypes types = std::nullopt);
    // Note the order: item id before item type; the back-ends take type, then id.
    void SendResourceEvent(ResourceFlowType status, const std::string& currency, float amount,
                           const std::string& itemId, const std::string& itemType, AnalyticTypes types = std::nullopt);
    void SendResourceEvent(ResourceFlowType status, const std::string& currency, float amount,
                           const std::string& itemType, const std::string& itemId,
                           const BaseAnalytic::Fields& customFields, bool mergeFields,
                           AnalyticTypes types = std::nullopt);

    // Sees every (name, parameter, value) event as it is sent, the value as text; for the headless player.
    static inline std::function<void(const std::string&, const std::string&, const std::string&)> observer;

  protected:
    void OnCreateSingleton() override;

  private:
    template <class Call>
    void FanOut(const AnalyticTypes& types, Call&& call);
    void Observe(const std::string& name, const std::string& parameter, const std::string& value);

    std::vector<AnalyticType> analyticTypes;
};

}  // namespace vorn
