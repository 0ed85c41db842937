#pragma once
// The one entry for the language and the texts: string tables "UI" and "QUEST", looked up by key, and numbers
// in the selected language's digits.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/text/Localization.h"

namespace vorn {

class LocalizeSetting {
  public:
    // The platform's localisation service.
    static text::Localization& Service();
    // Loads the tables of a folder and selects the device's language (or the first one offered) as the
    // service's current locale. False with `error` when no table could be read.
    static bool InitService(const std::string& folder, const std::string& deviceLanguage, std::string& error);

    // Waits until the service has a locale, then selects `languageCode`; a code no locale has keeps the current
    // one.
    static Task SetLocalizationSetting(std::string languageCode);
    // Selects at once when the service has a locale; false when it has none yet or the code is unknown.
    static bool SelectNow(const std::string& languageCode);
    static std::string GetLocalizationCode();
    static std::string GetLocalizationString(const std::string& table, const std::string& key);
    // Every key of the map ("{value}", "{count}", "{name}") is replaced by its value, in order.
    static std::string GetLocalizationString(const std::string& table, const std::string& key,
                                             const std::vector<std::pair<std::string, std::string>>& replaceKey);
    static std::string GetLocalizationNumber(const std::string& number);
    static bool IsRightToLeft();

    // Applies a selected locale to the labels (digits) and the layouts (reading direction).
    static void ApplyLocale(const std::string& code);
};

}  // namespace vorn
