#pragma once
// The preference store with an integrity check: beside each value K it keeps K + "_encryption_check", the MD5
// digest of type word, private key, one salt and the value text joined with "_", and K + "_used_key", the
// index of that salt. A value whose check fails reads as absent. Nothing here flushes: the caller flushes once,
// so that a value and its two companions reach the disk together or not at all.
#include <string>
#include <string_view>

#include "platform/PreferenceStore.h"
#include "userdata/SaveConfigs.h"

namespace vorn {

class EncryptedPlayerPrefs {
  public:
    // `settings` must pass ValidateSaveConfigs.
    EncryptedPlayerPrefs(PreferenceStore& store, SaveConfigs settings);

    // Each stores the value, then a fresh salt index drawn uniformly from 0 to 7 and the digest.
    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    // The same with a chosen salt index (tests and the golden files).
    void SetString(std::string_view key, std::string value, int saltIndex);

    // The value when its check passes, else the default.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    // The stored string without a copy when its check passes, else null; valid until the key changes.
    const std::string* FindCheckedString(std::string_view key) const;

    bool HasKey(std::string_view key) const { return store.HasKey(key); }
    // Erases the key and both companions.
    void DeleteKey(std::string_view key);

    PreferenceStore& Store() { return store; }

    // The digest of a value text in its form ("string", "int", "float") with the salt of that index.
    std::string Digest(std::string_view typeWord, std::string_view valueText, int saltIndex) const;
    // Floats are digested as the whole number floor(value x 1000), in float arithmetic: 0.5 gives "500".
    static std::string FloatText(float value);

    static std::string CheckKey(std::string_view key) { return std::string(key) + "_encryption_check"; }
    static std::string SaltKey(std::string_view key) { return std::string(key) + "_used_key"; }

  private:
    void StoreCompanions(std::string_view key, std::string_view typeWord, std::string_view valueText, int saltIndex);
    bool Passes(std::string_view key, std::string_view typeWord, std::string_view valueText) const;

    PreferenceStore& store;
    SaveConfigs settings;
};

// "" when the setting is fit for use, else the reason.
std::string ValidateSaveConfigs(const SaveConfigs& settings);

}  // namespace vorn
