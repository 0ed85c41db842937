#pragma once
// The saved game: a record tree as one XML document under one key of the checked preference store.
//
// A save writes the document, its digest and its salt index, then flushes once: the store's flush is one
// transaction, so the three reach the disk together or not at all. A load gives nothing for a missing or
// tampered document; a document that passes the check but does not parse is logged, copied aside under
// key + "_unreadable_N" (never overwritten) and reads as nothing too.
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
        if (!stored || stored->empty()) return nullptr;
        scratch = *stored;  // parsed in place, so a copy
        auto tree = std::make_shared<T>();
        std::string error;
        if (!records::FromXmlInPlace(scratch, *tree, &error)) {
            KeepAside(name, error);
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
    void KeepAside(const std::string& name, const std::string& error);

    EncryptedPlayerPrefs prefs;
    std::string scratch;
};

}  // namespace vorn
