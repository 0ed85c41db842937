#pragma once
// The calls the Firebase analytics back-end makes of its SDK.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/sdk/AnalyticsFile.h"
#include "platform/sdk/SdkSlot.h"

namespace vorn::sdk {

enum class FirebaseDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissingDependency,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* FirebaseDependencyStatusName(FirebaseDependencyStatus status);

// One event parameter; the value keeps its type (text, double, 64-bit or 32-bit integer).
struct FirebaseParameter {
    std::string name;
    std::variant<std::string, double, std::int64_t, std::int32_t> value;
};

struct FirebaseInstanceIdAnswer {
    bool canceled = false;
    std::optional<std::string> error;
    std::string identifier;
};

class FirebaseAnalyticsSdk {
  public:
    virtual ~FirebaseAnalyticsSdk() = default;
    // Answers on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(FirebaseDependencyStatus)> answer) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeoutDuration(int seconds) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
    virtual void ResetAnalyticsData() = 0;
    // Answers on whatever thread completes the request, which need not be the main thread.
    virtual void GetAnalyticsInstanceId(std::function<void(const FirebaseInstanceIdAnswer&)> answer) = 0;
};

// Desktop stand-in: the dependencies are there; events become lines of "firebase.jsonl"; the instance id is
// made once per stand-in and answered from a worker thread, as the SDK does.
class DesktopFirebaseAnalyticsSdk : public FirebaseAnalyticsSdk {
  public:
    ~DesktopFirebaseAnalyticsSdk() override;
    void CheckAndFixDependencies(std::function<void(FirebaseDependencyStatus)> answer) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetSessionTimeoutDuration(int seconds) override;
    void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override;
    void ResetAnalyticsData() override;
    void GetAnalyticsInstanceId(std::function<void(const FirebaseInstanceIdAnswer&)> answer) override;

  private:
    AnalyticsFile file{"firebase"};
    std::string instanceId;
    std::vector<std::thread> workers;
};

using FirebaseAnalyticsSdkSlot = SdkSlot<FirebaseAnalyticsSdk, DesktopFirebaseAnalyticsSdk>;

}  // namespace vorn::sdk
