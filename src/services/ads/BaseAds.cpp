/*
 * Writes the log line of a refused call or an SDK report first, then runs the caller's callback.
 */
#include "services/ads/BaseAds.h"

#include "platform/Log.h"

namespace vorn {

void BaseAds::NotInitialized(const char* operation) const {
    log::Info("{} - {} - Ads not initialized", TypeName(), operation);
}

bool BaseAds::CheckInitialized(const char* operation, const AdAction& onFail, bool hasConfig) const {
    if (isInitialized && hasConfig) return true;
    NotInitialized(operation);
    Call(onFail);
    return false;
}

void BaseAds::Refuse(const std::string& line, const AdAction& onFail) {
    log::Info("{}", line);
    Call(onFail);
}

AdAction BaseAds::Relay(std::string line, AdAction then) {
    // The closure owns its copies of the text and the callback, because the SDK may run it long
    // after the caller has returned.
    return [line = std::move(line), then = std::move(then)] {
        log::Info("{}", line);
        Call(then);
    };
}

}  // namespace vorn
