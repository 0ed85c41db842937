/*
 * Declares the Firebase back-end, whose start-up has two stages: Init requests a dependency check,
 * and its answer leads to Initialize. The sends are closed until the second stage has run. The
 * app-instance id lives in a separately owned slot, so an SDK answer can still be stored there
 * after the back-end itself has been destroyed.
 */
#pragma once
#include <atomic>

#include "platform/sdk/FirebaseAnalyticsSdk.h"
#include "services/analytics/BaseAnalytic.h"

namespace vorn {

// Only the instance-id slot is atomic. The status, the flag and the config are plain fields
// without a lock, so they count on being used from one thread.
class FirebaseAnalytic : public BaseAnalytic {
  public:
    // Returning from Init does not mean the back-end is ready, as the dependency answer may come
    // later.
    void Init(std::shared_ptr<BaseAnalyticsConfig> config) override;
    void Initialize() override;
    // Reads the id already received, whereas DisplayAnalyticsInstanceId asks the SDK again and
    // hands back a future.
    std::string GetAppInstanceId() const;
    // Before the check has answered this reads UnavailableOther, which looks the same as that
    // answer from the SDK.
    sdk::FirebaseDependencyStatus DependencyStatus() const { return dependencyStatus; }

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
    void ResetAnalyticsData() override;
    // This back-end always returns a future, never the base's nullopt.
    std::optional<std::shared_future<std::string>> DisplayAnalyticsInstanceId() override;
    void DebugLog(const std::string& logText) override;

  private:
    // Takes the parameters by value, so a caller can move a finished list in.
    void Log(const std::string& name, std::vector<sdk::FirebaseParameter> parameters);

    sdk::FirebaseDependencyStatus dependencyStatus = sdk::FirebaseDependencyStatus::UnavailableOther;
    // Set by Initialize and not cleared again, not even by ResetAnalyticsData.
    bool firebaseInitialized = false;
    std::shared_ptr<FireBaseAnalyticsConfig> fireBaseAnalyticsConfig;
    // Written once by whatever thread answers the instance-id request: the whole text, or none.
    std::shared_ptr<std::atomic<std::shared_ptr<const std::string>>> firebaseAppInstanceId =
        std::make_shared<std::atomic<std::shared_ptr<const std::string>>>();
};

}  // namespace vorn
