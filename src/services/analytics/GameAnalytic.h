/*
 * Declares an analytics back-end that overrides the BaseAnalytic calls for plain, business,
 * progression and resource events. The event calls share two pieces of private state, a start flag
 * and a config pointer, which begin as false and null.
 */
#pragma once
#include "services/analytics/BaseAnalytic.h"

namespace vorn {

class GameAnalytic : public BaseAnalytic {
  public:
    void Init(std::shared_ptr<BaseAnalyticsConfig> config) override;
    void Initialize() override;

    void SendAnalyticEvent(const std::vector<std::string>& name) override;
    void SendAnalyticEvent(const std::vector<std::string>& name, float value) override;
    // A plain string name followed by a bare number also lands here, because nlohmann::json
    // converts from numbers implicitly; the float overload needs a vector as its name.
    void SendAnalyticEvent(const std::string& name, const nlohmann::json& parameters) override;
    void SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                           const std::string& parameterValue) override;
    void SendAnalyticEvent(const std::string& name, const std::string& parameterName, double parameterValue) override;
    void SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                           std::int64_t parameterValue) override;
    // The argument's exact type picks among the numeric overloads. An int comes here and a float
    // widens to the double one, but an unsigned 32-bit value is ambiguous and has to be cast by
    // the caller.
    void SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                           std::int32_t parameterValue) override;
    void SendAnalyticEvent(const std::string& name) override;
    void SendAnalyticBusinessEvent(const std::string& marketType, const std::string& itemType,
                                   const std::string& itemId, int price, const std::string& currency) override;
    void SendProgressionEvent(ProgressionStatus status, const std::vector<std::string>& name, int score) override;
    void SendProgressionEvent(ProgressionStatus status, const std::string& progression01,
                              const std::string& progression02, int score) override;
    void SendProgressionEvent(ProgressionStatus status, const std::string& progression01,
                              const std::string& progression02, const std::string& progression03, int score) override;
    void SendResourceEvent(ResourceFlowType status, const std::string& currency, float amount,
                           const std::string& itemType, const std::string& itemId) override;
    void SendResourceEvent(ResourceFlowType status, const std::string& currency, float amount,
                           const std::string& itemType, const std::string& itemId, const Fields& customFields,
                           bool mergeFields) override;
    void DebugLog(const std::string& logText) override;

  private:
    // The value travels as a double, so a 64-bit integer passed here stays exact only up to 2^53
    // (9,007,199,254,740,992).
    void DesignNumber(const std::string& name, const std::string& parameterName, double value);

    bool gameAnalyticsInitialized = false;
    // Holds the derived config type while Init receives the base type, so Init's argument needs a
    // downcast before it can be kept here. Null until then.
    std::shared_ptr<GameAnalyticsConfig> gameAnalyticsConfig;
};

}  // namespace vorn
