/*
 * Keeps string tables in memory under (locale, table) and answers lookups from the selected
 * locale. Files go from LoadFolder through LoadTable to SetTable, which replaces a table only once
 * its whole file has been accepted. SelectLocale accepts only codes that some table has
 * introduced, so tables are loaded before a locale is selected. Listeners are called synchronously
 * from SelectLocale, after the selection has changed; replacing a table calls none.
 */
#include "engine/text/Localization.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "engine/text/Digits.h"
#include "platform/Log.h"

namespace vorn::text {

bool Localization::LoadFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code code;
    std::filesystem::directory_iterator it(folder, code);
    if (code) {
        error = "text folder " + folder.string() + " cannot be read: " + code.message();
        log::Error("Localization - LoadFolder - {}", error);
        return false;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : it) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Sorted, so the locales come out in the same order on every machine.
    std::sort(files.begin(), files.end());
    // One bad file does not stop the rest: its message is added to the error and the loop goes on,
    // so good tables are in place even when the result is false.
    bool allLoaded = true;
    error.clear();
    for (const auto& file : files) {
        std::string stem = file.stem().string();
        // The first dot splits the name: UI.fa-IR.json has the stem "UI.fa-IR", giving table "UI"
        // and locale "fa-IR". UI.json has no dot left in its stem and is refused.
        size_t dot = stem.find('.');
        std::string fileError;
        if (dot == std::string::npos || dot == 0 || dot + 1 == stem.size()) {
            fileError = file.string() + " is not named TABLE.LOCALE.json";
            log::Error("Localization - LoadFolder - {}", fileError);
        } else if (LoadTable(stem.substr(0, dot), stem.substr(dot + 1), file, fileError)) {
            continue;
        }
        allLoaded = false;
        error += (error.empty() ? "" : "; ") + fileError;
    }
    return allLoaded;
}

bool Localization::LoadTable(const std::string& table, const std::string& code, const std::filesystem::path& file,
                             std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "string table " + file.string() + " cannot be opened";
        log::Error("Localization - LoadTable - {}", error);
        return false;
    }
    // With exceptions turned off, bad syntax gives a discarded value instead of a throw.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "string table " + file.string() + " is not a JSON object";
        log::Error("Localization - LoadTable - {}", error);
        return false;
    }
    // Filled apart from the stored tables, so an entry that is not a string rejects the file and
    // leaves an earlier table of that name untouched.
    Entries entries;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            error = "string table " + file.string() + ": the entry " + key + " is not a text";
            log::Error("Localization - LoadTable - {}", error);
            return false;
        }
        entries.emplace(key, value.get<std::string>());
    }
    SetTable(table, code, std::move(entries));
    return true;
}

void Localization::SetTable(const std::string& table, const std::string& code, Entries entries) {
    // A locale is listed once, however many tables it has.
    if (!HasLocale(code)) locales.push_back(code);
    tables[{code, table}] = std::move(entries);
}

bool Localization::HasLocale(std::string_view code) const {
    return std::find(locales.begin(), locales.end(), code) != locales.end();
}

bool Localization::SelectLocale(std::string_view code) {
    if (!HasLocale(code)) {
        log::Warning("Localization - SelectLocale - No locale has the code {}", code);
        return false;
    }
    // Selecting the current locale again succeeds without calling the listeners.
    if (selected == code) return true;
    selected = code;
    // A listener may add or remove listeners: those removed meanwhile are skipped, those added wait for the next.
    std::vector<int> ids;
    // Ids rise with each registration and the map is sorted by id, so listeners are called in the
    // order they were added.
    for (const auto& [id, listener] : listeners) ids.push_back(id);
    // A copy, so the code passed on stays the same even if a listener selects another locale.
    std::string announced = selected;
    for (int id : ids) {
        auto found = listeners.find(id);
        if (found == listeners.end()) continue;
        // Called through a copy, because a listener that removes itself would otherwise destroy
        // the function while it runs.
        Listener listener = found->second;
        listener(announced);
    }
    return true;
}

std::optional<std::string> Localization::Find(std::string_view table, std::string_view key) const {
    return Find(table, key, selected);
}

std::optional<std::string> Localization::Find(std::string_view table, std::string_view key,
                                              std::string_view code) const {
    auto found = tables.find(std::pair<std::string, std::string>(code, table));
    if (found == tables.end()) return std::nullopt;
    auto entry = found->second.find(std::string(key));
    if (entry == found->second.end()) return std::nullopt;
    // Returned as a copy, so the text outlives a later replacement of its table.
    return entry->second;
}

std::string Localization::LocalizeDigits(std::string_view utf8) const {
    // The qualifier is needed: the member of the same name would hide the free function.
    return text::LocalizeDigits(utf8, selected);
}

int Localization::AddLocaleChangedListener(Listener listener) {
    // Ids are not reused after a removal, so an old id cannot remove a newer listener.
    int id = nextListener++;
    listeners.emplace(id, std::move(listener));
    return id;
}

void Localization::RemoveLocaleChangedListener(int id) {
    listeners.erase(id);
}

}  // namespace vorn::text
