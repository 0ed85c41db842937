#pragma once
// The calls the Google Play and ZarinPal store adapters make of the Play in-app update service and of the
// online-services core.
#include <functional>
#include <string>

#include "platform/sdk/SdkSlot.h"

namespace vorn::sdk {

enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable, DeveloperTriggeredUpdateInProgress };
enum class AppUpdateErrorCode { NoError, ErrorUnknown, ErrorApiNotAvailable, ErrorPlayStoreNotFound };
const char* UpdateAvailabilityName(UpdateAvailability availability);
const char* AppUpdateErrorCodeName(AppUpdateErrorCode code);

struct AppUpdateInfo {
    bool success = false;
    AppUpdateErrorCode error = AppUpdateErrorCode::NoError;
    UpdateAvailability availability = UpdateAvailability::Unknown;
};

class PlayUpdateSdk {
  public:
    virtual ~PlayUpdateSdk() = default;
    // Answers on the main thread once the operation has completed.
    virtual void GetAppUpdateInfo(std::function<void(const AppUpdateInfo&)> answer) = 0;
    // Starts the online-services core with an environment name; answers whether it started.
    virtual void InitializeOnlineServices(const std::string& environment, std::function<void(bool)> answer) = 0;
};

// Desktop stand-in: there is no Play store here, so the query fails (ErrorPlayStoreNotFound) and the
// online-services core does not start.
class DesktopPlayUpdateSdk : public PlayUpdateSdk {
  public:
    void GetAppUpdateInfo(std::function<void(const AppUpdateInfo&)> answer) override;
    void InitializeOnlineServices(const std::string& environment, std::function<void(bool)> answer) override;
};

using PlayUpdate = SdkSlot<PlayUpdateSdk, DesktopPlayUpdateSdk>;

}  // namespace vorn::sdk
