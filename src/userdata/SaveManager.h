#pragma once
// The saved game: a record tree as one XML document under one key of the checked preference store.
//
// A save writes the document, its digest and its salt index, then flushes once: the store's flush is one
// transaction, so the three reach the disk together or not at all. A load gives nothing for a missing
// document. A document that fails its check (edited outside the game, or written under another integrity
// setting) or passes it but does not parse is set aside: written with its digest and salt index to a new file
// "<key>.set-aside-N.txt" beside the store (never overwritten), removed from the store and logged once with
// the file's name; it then reads as nothing, and the start-up builds a fresh game.
#include <memory>
#include <optional>
#include <string>

#include "engine/records/XmlRecord.h"
#include "platform/Log.h"
#include "userdata/EncryptedPlayerPrefs.h"

namespace vorn {

class SaveManager {
  public:
    SaveManager(PreferenceStore& store, SaveConfigs settings) : prefs(store, std::move(settings)) {}

    template <records::Record T>
    void Save(const std::string& name, const T& data) {
        scratch.clear();
        records::AppendXml(data, scratch);
        prefs.SetString(name, scratch);
        prefs.Store().Flush();
    }

    // A new tree, or null when there is no readable saved game.
    template <records::Record T>
    std::shared_ptr<T> Load(const std::string& name) {
        if (!prefs.HasKey(name)) return nullptr;
        const std::string* stored = prefs.FindCheckedString(name);
        if (!stored) {
            SetAside(name, "fails its check", log::Level::Warning);
            return nullptr;
        }
        if (stored->empty()) return nullptr;
        scratch = *stored;  // parsed in place, so a copy
        auto tree = std::make_shared<T>();
        std::string error;
        if (!records::FromXmlInPlace(scratch, *tree, &error)) {
            SetAside(name, "passes its check but does not parse (" + error + ")", log::Level::Error);
            return nullptr;
        }
        return tree;
    }

    template <records::Record T>
    static std::string Serialize(const T& data) {
        return records::ToXml(data);
    }
    template <records::Record T>
    static std::shared_ptr<T> Deserialize(std::string_view text) {
        auto tree = std::make_shared<T>();
        if (!records::FromXml(text, *tree)) return nullptr;
        return tree;
    }

    void DeleteAll() { prefs.Store().DeleteAll(); }
    // The entry alone; its companions stay.
    void DeleteKey(const std::string& key) { prefs.Store().DeleteKey(key); }

    EncryptedPlayerPrefs& Prefs() { return prefs; }

  private:
    void SetAside(const std::string& name, const std::string& why, log::Level level);

    EncryptedPlayerPrefs prefs;
    std::string scratch;
};

}  // namespace vorn
