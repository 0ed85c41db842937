#pragma once
// The contract of an analytics back-end. Every send does nothing until the back-end's Initialize has run:
// events sent before are dropped, not queued.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Weak.h"
#include "services/analytics/AnalyticTypes.h"

namespace vorn {

class BaseAnalytic {
  public:
    using Fields = nlohmann::json;  // an object of custom fields

    virtual ~BaseAnalytic() = default;

    virtual void Init(std::shared_ptr<BaseAnalyticsConfig> config) = 0;
    virtual void Initialize() = 0;
    virtual void SendAnalyticEvent(const std::vector<std::string>& name) = 0;
    virtual void SendAnalyticEvent(const std::vector<std::string>& name, float value) = 0;
    virtual void SendAnalyticEvent(const std::string& name, const nlohmann::json& parameters) = 0;
    virtual void SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                   const std::string& parameterValue) = 0;
    virtual void SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                   double parameterValue) = 0;
    virtual void SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                   std::int64_t parameterValue) = 0;
    virtual void SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                   std::int32_t parameterValue) = 0;
    virtual void SendAnalyticEvent(const std::string& name) = 0;
    virtual void SendAnalyticBusinessEvent(const std::string& marketType, const std::string& itemType,
                                           const std::string& itemId, int price, const std::string& currency) = 0;
    virtual void SendProgressionEvent(ProgressionStatus status, const std::vector<std::string>& name, int score) = 0;
    virtual void SendProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                      const std::string& progression02, int score) = 0;
    virtual void SendProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                      const std::string& progression02, const std::string& progression03,
                                      int score) = 0;
    virtual void SendResourceEvent(ResourceFlowType status, const std::string& currency, float amount,
                                   const std::string& itemType, const std::string& itemId) = 0;
    virtual void SendResourceEvent(ResourceFlowType status, const std::string& currency, float amount,
                                   const std::string& itemType, const std::string& itemId, const Fields& customFields,
                                   bool mergeFields) = 0;
    virtual void ResetAnalyticsData() {}
    // The app-instance identifier, when the back-end has one to ask for; none otherwise.
    virtual std::optional<std::shared_future<std::string>> DisplayAnalyticsInstanceId() { return std::nullopt; }
    virtual void DebugLog(const std::string& logText) = 0;

  protected:
    // SDK answers that come after the back-end has gone are dropped.
    LifeWatch Life() const { return token; }

  private:
    LifeToken token = MakeLifeToken();
};

// Joins name parts, each followed by the separator, without the last separator.
std::string JoinParts(const std::vector<std::string>& parts, const std::string& separator);
// A number as the back-ends write it: digits and "." whatever the locale, shortest exact form.
std::string NumberText(double value);

}  // namespace vorn
