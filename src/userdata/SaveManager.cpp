#include "userdata/SaveManager.h"

#include <cstdio>
#include <system_error>

namespace vorn {

namespace {

// Writes `text` to a file that did not exist before (never over another); false when it cannot.
bool WriteNewFile(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::FILE* out = std::fopen(file.c_str(), "wx");
    if (!out) {
        error = std::error_code(errno, std::generic_category()).message();
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    written = std::fflush(out) == 0 && written;
    if (!written) error = std::error_code(errno, std::generic_category()).message();
    if (std::fclose(out) != 0 && written) {
        error = std::error_code(errno, std::generic_category()).message();
        written = false;
    }
    if (!written) std::filesystem::remove(file);
    return written;
}

// Out of the store once its copy is safe, so that the same document is never set aside twice.
void ForgetOriginal(PreferenceStore& store, const std::string& name) {
    store.DeleteKey(name);
    store.DeleteKey(EncryptedPlayerPrefs::CheckKey(name));
    store.DeleteKey(EncryptedPlayerPrefs::SaltKey(name));
}

}  // namespace

void SaveManager::SetAside(const std::string& name, const std::string& why, log::Level level) {
    PreferenceStore& store = prefs.Store();
    const std::string checkKey = EncryptedPlayerPrefs::CheckKey(name);
    const std::string saltKey = EncryptedPlayerPrefs::SaltKey(name);
    const std::string* document = store.FindString(name);
    if (!document || document->empty()) return;  // nothing the player could lose

    // The companions as they stand, so that the copy can be checked, or taken back, by hand.
    const std::string* digest = store.FindString(checkKey);
    std::string copy = checkKey + ": " + (digest ? *digest : "(none)") + "\n";
    copy += saltKey + ": " + (store.HasKey(saltKey) ? std::to_string(store.GetInt(saltKey, -1)) : "(none)") + "\n\n";
    copy += *document;

    std::filesystem::path folder = store.File().parent_path();
    std::string error = "no free name";
    std::error_code ignored;
    for (int n = 1; n < 100000; ++n) {
        std::filesystem::path file = folder / (name + ".set-aside-" + std::to_string(n) + ".txt");
        if (std::filesystem::exists(file, ignored)) continue;
        if (!WriteNewFile(file, copy, error)) {
            if (std::filesystem::exists(file, ignored)) continue;  // taken in between
            break;
        }
        ForgetOriginal(store, name);
        log::Write(level, fmt::format("SaveManager - Load - The saved {} {}; it is kept as {} and the game starts "
                                      "afresh",
                                      name, why, file.string()));
        return;
    }
    // No file could be written (a full or read-only disk): the copy stays in the store, which writes it out
    // when it can; the fresh game is saved beside it.
    int index = 1;
    while (store.HasKey(name + "_set_aside_" + std::to_string(index))) ++index;
    std::string aside = name + "_set_aside_" + std::to_string(index);
    store.SetString(aside, copy);
    ForgetOriginal(store, name);
    log::Write(level, fmt::format("SaveManager - Load - The saved {} {}; no file could hold it ({}), so it is kept "
                                  "in the store as {} and the game starts afresh",
                                  name, why, error, aside));
}

}  // namespace vorn
