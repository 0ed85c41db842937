#include "services/ads/BaseAds.h"

#include "platform/Log.h"

namespace vorn {

void BaseAds::NotInitialized(const char* operation) const {
    log::Info("{} - {} - Ads not initialized", TypeName(), operation);
}

}  // namespace vorn
