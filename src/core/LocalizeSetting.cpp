/*
 * Keeps one localisation service for the process and passes its selected locale on to labels and
 * layouts. InitService fills it from a folder and picks a starting locale; later selections reach
 * ApplyLocale through the listener that Service registers. Text lookups go to the service, and a
 * missing key comes back as a readable message, so callers need no null check.
 */
#include "core/LocalizeSetting.h"

#include "engine/async/Awaiters.h"
#include "engine/text/Digits.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "platform/Log.h"

namespace vorn {

text::Localization& LocalizeSetting::Service() {
    static text::Localization service;
    static bool hooked = false;
    // Registers the listener on the first call only; without the flag each call to Service would
    // add another one.
    if (!hooked) {
        hooked = true;
        service.AddLocaleChangedListener([](const std::string& code) { ApplyLocale(code); });
    }
    return service;
}

void LocalizeSetting::ApplyLocale(const std::string& code) {
    Label::digitLocale = code;
    LayoutDirection::rightToLeft = code == text::PersianLocale;
}

bool LocalizeSetting::InitService(const std::string& folder, const std::string& deviceLanguage, std::string& error) {
    text::Localization& service = Service();
    bool loaded = service.LoadFolder(folder, error);
    // Success depends on having a locale, not on `loaded`: a folder read only in part still works,
    // with its error logged and then cleared.
    if (service.Locales().empty()) {
        if (error.empty()) error = "No string tables in " + folder;
        return false;
    }
    if (!loaded) log::Error("LocalizeSetting - InitService - {}", error);
    error.clear();
    // The device's language when a table speaks it, else the first offered.
    std::string chosen = service.Locales().front();
    // Compares the first two letters only, so a device set to "en-US" picks a table coded "en".
    // With several matches the last one listed is kept.
    for (const std::string& code : service.Locales())
        if (!deviceLanguage.empty() && code.substr(0, 2) == deviceLanguage.substr(0, 2)) chosen = code;
    service.SelectLocale(chosen);
    // Sets digits and direction directly, so they are right here even if selecting the locale did
    // not notify the listener.
    ApplyLocale(service.SelectedLocale());
    return true;
}

// Takes the code by value because the coroutine can outlive the caller's string while it waits.
Task LocalizeSetting::SetLocalizationSetting(std::string languageCode) {
    while (Service().SelectedLocale().empty()) co_await Seconds(0.1);
    if (!Service().SelectLocale(languageCode))
        log::Warning("LocalizeSetting - SetLocalizationSetting - No Locale: {}", languageCode);
}

bool LocalizeSetting::SelectNow(const std::string& languageCode) {
    if (Service().SelectedLocale().empty()) return false;
    return Service().SelectLocale(languageCode);
}

std::string LocalizeSetting::GetLocalizationCode() {
    return Service().SelectedLocale();
}

std::string LocalizeSetting::GetLocalizationString(const std::string& table, const std::string& key) {
    if (auto found = Service().Find(table, key)) return *found;
    std::string missing = key + " is not exist in table of " + table;
    log::Error("{}", missing);
    return missing;
}

std::string LocalizeSetting::GetLocalizationString(const std::string& table, const std::string& key,
                                                   const std::vector<std::pair<std::string, std::string>>& replaceKey) {
    auto found = Service().Find(table, key);
    // Hands over to the plain lookup, which logs the miss and returns the message without
    // replacements.
    if (!found) return GetLocalizationString(table, key);
    std::string result = *found;
    for (const auto& [from, to] : replaceKey) {
        // An empty key matches at every position, so the loop below would not end.
        if (from.empty()) continue;
        // Goes on after the inserted value, so replacing "{name}" by "{name}!" ends. Later pairs
        // do search text inserted by earlier ones.
        for (size_t at = result.find(from); at != std::string::npos; at = result.find(from, at + to.size()))
            result.replace(at, from.size(), to);
    }
    return result;
}

std::string LocalizeSetting::GetLocalizationNumber(const std::string& number) {
    return text::LocalizeDigits(number, Service().SelectedLocale());
}

bool LocalizeSetting::IsRightToLeft() {
    return Service().SelectedLocale() == text::PersianLocale;
}

}  // namespace vorn
