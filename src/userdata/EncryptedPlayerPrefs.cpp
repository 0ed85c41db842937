/*
 * Writes strings, ints and floats to a PreferenceStore together with a digest and a salt index, so
 * that a later read can tell whether the value still matches what was written. A write turns the
 * value into text, draws a salt index and stores the digest made from both. A read fetches the raw
 * value, builds the same text and has Passes recompute the digest; on a mismatch the caller gets
 * its default or null. Writer and reader must therefore agree on the type word and the text form,
 * or saved values stop reading back.
 */
#include "userdata/EncryptedPlayerPrefs.h"

#include <cmath>

#include "platform/Crypto.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace vorn {

namespace {

constexpr std::string_view stringWord = "string";
constexpr std::string_view intWord = "int";
constexpr std::string_view floatWord = "float";

// The salt index comes from the secure source, so that saving never moves the game's seeded generator.
int DrawSaltIndex() {
    unsigned char byte = 0;
    // Without a random byte the write still goes through with salt 0; the index is stored beside
    // the value, so the check works as usual.
    if (!SecureRandomBytes(&byte, 1)) return 0;
    // 256 is a multiple of the 8 salts, so the remainder favours no index: each one comes from 32
    // byte values, and byte 13 gives 5.
    return byte % SaveConfigs::saltCount;
}

}  // namespace

EncryptedPlayerPrefs::EncryptedPlayerPrefs(PreferenceStore& store, SaveConfigs settings)
    : store(store), settings(std::move(settings)) {
    // Makes every index below saltCount valid for Digest, whatever list came in. The member needs
    // "this->" because the parameter of the same name has just been moved from.
    this->settings.keys.resize(SaveConfigs::saltCount);
}

// The index is not checked here: it must lie in 0 to saltCount - 1, which Passes makes sure of for
// an index read from the store.
std::string EncryptedPlayerPrefs::Digest(std::string_view typeWord, std::string_view valueText, int saltIndex) const {
    std::string joined;
    const std::string& salt = settings.keys[static_cast<std::size_t>(saltIndex)];
    // The 3 extra characters are the underscores between the four parts.
    joined.reserve(typeWord.size() + settings.privateKey.size() + salt.size() + valueText.size() + 3);
    joined.append(typeWord).append("_").append(settings.privateKey).append("_").append(salt).append("_");
    joined.append(valueText);
    return Md5Hex(joined);
}

std::string EncryptedPlayerPrefs::FloatText(float value) {
    float scaled = value * 1000.0f;
    // floor rounds towards minus infinity, so 1.2345 gives "1234" but -0.0005 gives "-1".
    return std::to_string(static_cast<long long>(std::floor(scaled)));
}

void EncryptedPlayerPrefs::StoreCompanions(std::string_view key, std::string_view typeWord, std::string_view valueText,
                                           int saltIndex) {
    store.SetString(CheckKey(key), Digest(typeWord, valueText, saltIndex));
    store.SetInt(SaltKey(key), saltIndex);
}

void EncryptedPlayerPrefs::SetString(std::string_view key, std::string value) {
    SetString(key, std::move(value), DrawSaltIndex());
}

void EncryptedPlayerPrefs::SetString(std::string_view key, std::string value, int saltIndex) {
    // The digest first: the value is moved into the store.
    std::string digest = Digest(stringWord, value, saltIndex);
    // StoreCompanions cannot follow this line, since it would digest the text that has just been
    // moved away; the two companions are written out instead.
    store.SetString(key, std::move(value));
    store.SetString(CheckKey(key), std::move(digest));
    store.SetInt(SaltKey(key), saltIndex);
}

void EncryptedPlayerPrefs::SetInt(std::string_view key, int value) {
    store.SetInt(key, value);
    StoreCompanions(key, intWord, std::to_string(value), DrawSaltIndex());
}

void EncryptedPlayerPrefs::SetFloat(std::string_view key, float value) {
    store.SetFloat(key, value);
    StoreCompanions(key, floatWord, FloatText(value), DrawSaltIndex());
}

// A missing digest, an index out of range and a differing digest all count as a failed check.
bool EncryptedPlayerPrefs::Passes(std::string_view key, std::string_view typeWord, std::string_view valueText) const {
    std::string checkKey = CheckKey(key);
    const std::string* digest = store.FindString(checkKey);
    if (!digest) return false;
    // A missing index reads as 0, so the check then passes only for a digest made with salt 0.
    int saltIndex = store.GetInt(SaltKey(key), 0);
    if (saltIndex < 0 || saltIndex >= SaveConfigs::saltCount) return false;
    return *digest == Digest(typeWord, valueText, saltIndex);
}

const std::string* EncryptedPlayerPrefs::FindCheckedString(std::string_view key) const {
    const std::string* value = store.FindString(key);
    std::string_view text = value ? std::string_view(*value) : std::string_view();
    if (!Passes(key, stringWord, text)) return nullptr;
    return value;
}

std::string EncryptedPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string value = store.GetString(key, "");
    if (!Passes(key, stringWord, value)) return std::string(defaultValue);
    return value;
}

int EncryptedPlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
    // The 0 read for an absent key is not the answer yet: without a digest the check fails and the
    // default is returned, while a saved 0 passes and stays 0.
    int value = store.GetInt(key, 0);
    if (!Passes(key, intWord, std::to_string(value))) return defaultValue;
    return value;
}

float EncryptedPlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
    float value = store.GetFloat(key, 0);
    if (!Passes(key, floatWord, FloatText(value))) return defaultValue;
    return value;
}

void EncryptedPlayerPrefs::DeleteKey(std::string_view key) {
    store.DeleteKey(key);
    // A digest left behind could vouch for an absent value: after saving 0 and erasing the value
    // alone, GetInt with default 5 would return 0 instead of 5.
    store.DeleteKey(CheckKey(key));
    store.DeleteKey(SaltKey(key));
}

// Tests stop at the first failure, so the reason names one problem even when there are several.
std::string ValidateSaveConfigs(const SaveConfigs& settings) {
    if (settings.privateKey.size() != 27) return "privateKey must have 27 characters";
    for (char c : settings.privateKey)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return "privateKey must hold only lowercase letters and digits";
    if (settings.keys.size() != SaveConfigs::saltCount) return "keys must hold 8 salts";
    for (std::size_t i = 0; i < settings.keys.size(); ++i) {
        std::size_t length = settings.keys[i].size();
        if (length < 9 || length > 15) return "keys[" + std::to_string(i) + "] must have 9 to 15 characters";
    }
    return "";
}

}  // namespace vorn
