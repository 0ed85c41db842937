/*
 * Declares the AppMetrica back-end of the analytics contract, together with a helper that writes
 * ordered JSON text. Besides the overridden sends, the class asks for a device id whose answer has
 * the shape of OnDeviceId, offers a hash of that id and has a revenue send of its own. These
 * additions are not part of BaseAnalytic, so a caller needs the concrete type to reach them.
 */
#pragma once
#include "services/analytics/BaseAnalytic.h"

namespace vorn {

class AppMetricaAnalytic : public BaseAnalytic {
  public:
    // The config arrives by its base type, while the field that keeps it has the AppMetrica type,
    // so only a config of that derived kind fits this back-end.
    void Init(std::shared_ptr<BaseAnalyticsConfig> config) override;
    void Initialize() override;
    void GetDeviceId();
    // The map is optional, so an answer without a result differs from one with an empty map;
    // errorReason travels beside it.
    void OnDeviceId(const std::optional<std::map<std::string, std::string>>& result, const std::string& errorReason);
    // Returns plain text although the stored hash is optional, so the return type has no separate
    // mark for a hash that is not known.
    std::string GetAppMetricaDeviceIdHash() const;

    void SendAnalyticEvent(const std::vector<std::string>& name) override;
    void SendAnalyticEvent(const std::vector<std::string>& name, float value) override;
    void SendAnalyticEvent(const std::string& name, const nlohmann::json& parameters) override;
    void SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                           const std::string& parameterValue) override;
    void SendAnalyticEvent(const std::string& name, const std::string& parameterName, double parameterValue) override;
    void SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                           std::int64_t parameterValue) override;
    void SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                           std::int32_t parameterValue) override;
    void SendAnalyticEvent(const std::string& name) override;
    void SendAnalyticBusinessEvent(const std::string& marketType, const std::string& itemType,
                                   const std::string& itemId, int price, const std::string& currency) override;
    // Takes the same arguments in the same order as the business event. Price is a 32-bit int, so
    // the count of millionths needs 64 bits: 2148 units make 2,148,000,000, just above the 32-bit
    // limit of 2,147,483,647.
    void SendRevenue(const std::string& marketType, const std::string& itemType, const std::string& itemId, int price,
                     const std::string& currency);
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

    // The business event's price is in whole currency units; the SDK counts millionths.
    static constexpr std::int64_t microsPerUnit = 1'000'000;

  private:
    // One text-valued member, as every JSON text of this back-end is written.
    void Report(const std::string& name, const std::vector<std::pair<std::string, std::string>>& members);

    // Starts false, in keeping with the base contract that drops events sent before Initialize.
    bool appMetricaAnalyticInitialized = false;
    std::shared_ptr<AppMetricaAnalyticsConfig> appMetricaAnalyticsConfig;
    // Empty until a hash is stored, which keeps "not known" apart from an empty text.
    std::optional<std::string> appMetricaDeviceIdHash;
};

// The JSON text of one object whose members keep the given order, every name and value a JSON string.
std::string OrderedJsonObject(const std::vector<std::pair<std::string, std::string>>& members);

}  // namespace vorn
