#pragma once
// What the user data reads of the selected store's settings. The store service hands them over at start-up
// (UserDataHub::SetStoreSettings); until then there are none.
#include <string>

namespace vorn {

struct StoreSettings {
    std::string defaultLanguageCode = "fa-IR";  // the language of a first run
    int showAdsLimitPerDay = -1;                // forced advertisements a day; -1: no cap
};

}  // namespace vorn
