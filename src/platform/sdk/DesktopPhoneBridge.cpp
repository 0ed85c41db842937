/*
 * Answers the phone bridge's calls from the desktop's own device and link services.
 */
#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/sdk/PhoneBridge.h"

namespace vorn::sdk {

bool DesktopPhoneBridge::StartActivity(const Intent& intent, std::string& error) {
    // An intent that names a package fails before its link is tried; one without a package is
    // opened as a URL. The error text is set on failure alone.
    if (!intent.package.empty()) {
        error = "No app with the package " + intent.package + " is installed";
        return false;
    }
    if (!Links::OpenURL(intent.data)) {
        error = "No app takes " + intent.data;
        return false;
    }
    return true;
}

std::optional<std::string> DesktopPhoneBridge::DefaultTimeZoneId(std::string&) {
    return Device::TimeZoneId();
}

std::int64_t DesktopPhoneBridge::LongVersionCode() {
    return Device::AppVersionCode();
}

int DesktopPhoneBridge::VersionCode() {
    return Device::AppVersionCode();
}

}  // namespace vorn::sdk
