/*
 * Reports that the desktop has no Play Store: update checks and online services both answer with a
 * failure, posted rather than given inside the call. The name tables are indexed by enumeration
 * value and must keep that order.
 */
#include <array>

#include "platform/sdk/PlayUpdateSdk.h"

namespace vorn::sdk {

const char* UpdateAvailabilityName(UpdateAvailability availability) {
    static constexpr std::array names{"Unknown", "UpdateNotAvailable", "UpdateAvailable",
                                      "DeveloperTriggeredUpdateInProgress"};
    auto index = static_cast<size_t>(availability);
    // A value past the table gives "Unknown" instead of reading beyond it.
    return index < names.size() ? names[index] : "Unknown";
}

const char* AppUpdateErrorCodeName(AppUpdateErrorCode code) {
    static constexpr std::array names{"NoError", "ErrorUnknown", "ErrorApiNotAvailable", "ErrorPlayStoreNotFound"};
    auto index = static_cast<size_t>(code);
    return index < names.size() ? names[index] : "ErrorUnknown";
}

void DesktopPlayUpdateSdk::GetAppUpdateInfo(std::function<void(const AppUpdateInfo&)> answer) {
    PostToMainThread([answer = std::move(answer)] {
        // The leading false marks the request itself as failed, so availability stays Unknown.
        if (answer) answer({false, AppUpdateErrorCode::ErrorPlayStoreNotFound, UpdateAvailability::Unknown});
    });
}

void DesktopPlayUpdateSdk::InitializeOnlineServices(const std::string&, std::function<void(bool)> answer) {
    PostToMainThread([answer = std::move(answer)] {
        if (answer) answer(false);
    });
}

}  // namespace vorn::sdk
