#pragma once
// String tables by locale: the available locales, the selected one and its change event, tables by name ("UI",
// "QUEST") and entries by key. Each table of each locale is a JSON file holding one flat object from key to text,
// named TABLE.CODE.json (UI.fa-IR.json, QUEST.en.json).
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vorn::text {

class Localization {
  public:
    using Entries = std::unordered_map<std::string, std::string>;
    using Listener = std::function<void(const std::string& code)>;

    // Loads every TABLE.CODE.json in the folder, adding each CODE to the available locales. Files that cannot be
    // read or hold anything but an object of strings are skipped; false then, with `error` naming each of them.
    bool LoadFolder(const std::filesystem::path& folder, std::string& error);
    bool LoadTable(const std::string& table, const std::string& code, const std::filesystem::path& file,
                   std::string& error);
    // Adds (or replaces) one table of one locale, which becomes available.
    void SetTable(const std::string& table, const std::string& code, Entries entries);

    // Codes in the order they were first loaded.
    const std::vector<std::string>& Locales() const { return locales; }
    bool HasLocale(std::string_view code) const;

    // Selects the locale with exactly this code and tells the listeners when that changed the selection. A code
    // that no locale has keeps the current selection and gives false.
    bool SelectLocale(std::string_view code);
    // Empty while no locale is selected.
    const std::string& SelectedLocale() const { return selected; }

    // The entry in the selected locale (or the one named); nothing when the table or the key is missing.
    std::optional<std::string> Find(std::string_view table, std::string_view key) const;
    std::optional<std::string> Find(std::string_view table, std::string_view key, std::string_view code) const;

    // The text's digits in the selected locale's form (Persian in "fa-IR", ASCII otherwise).
    std::string LocalizeDigits(std::string_view utf8) const;

    // Listeners hear the new code after each change of the selection; the id removes them again.
    int AddLocaleChangedListener(Listener listener);
    void RemoveLocaleChangedListener(int id);

  private:
    std::vector<std::string> locales;
    std::string selected;
    // (locale code, table name) → entries
    std::map<std::pair<std::string, std::string>, Entries, std::less<>> tables;
    std::map<int, Listener> listeners;
    int nextListener = 1;
};

}  // namespace vorn::text
