#include "userdata/SaveManager.h"

namespace vorn {

void SaveManager::KeepAside(const std::string& name, const std::string& error) {
    PreferenceStore& store = prefs.Store();
    int index = 1;
    while (store.HasKey(name + "_unreadable_" + std::to_string(index))) ++index;
    std::string aside = name + "_unreadable_" + std::to_string(index);
    // The raw text, still readable by hand; its digest stays with the original until that is overwritten.
    store.SetString(aside, *store.FindString(name));
    store.Flush();
    log::Error("SaveManager - Load - {} passes its check but does not parse ({}); kept aside as {}", name, error,
               aside);
}

}  // namespace vorn
