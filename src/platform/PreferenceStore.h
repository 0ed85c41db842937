#pragma once
// The key-value preference store: named entries of three kinds (string, 32-bit integer, 32-bit float).
//
// Reads and writes work on memory; Flush() writes every change since the last good flush to an SQLite file
// (WAL, synchronous=NORMAL) in one transaction, so the file always holds the state of one whole flush, even
// when the process is killed in the middle of one.
// - A file that is not a readable database is set aside as "<name>.broken-N.db" (never deleted), logged, and
//   a fresh store is started.
// - On a disk too full for the journal's shared-memory index, the file is opened for this process alone
//   (without that index), so that it is still read; its writes wait for room as below.
// - A failed write (disk full, read-only file, ...) is logged once, however many flushes fail after it; the
//   file keeps the last good flush, the changes stay in memory and every later Flush() tries again. The
//   first flush that succeeds again says so.
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace vorn {

class PreferenceStore {
  public:
    // Opens the store file (made when missing, with its folder). Never fails: what goes wrong is logged and
    // the store works in memory until a flush can write.
    explicit PreferenceStore(std::filesystem::path file);
    // Flushes.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A Set replaces any entry of the key, of whatever kind.
    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    // The entry's value, or the default when the key is absent or holds another kind.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    // The stored string itself (no copy), or null; valid until the key is next changed.
    const std::string* FindString(std::string_view key) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the changes; true when the file now holds the whole store. Cheap when nothing changed.
    bool Flush();
    bool HasUnflushedChanges() const { return clearAll || !dirty.empty(); }
    // The last flush failed: the file lags behind what the store holds.
    bool IsFailing() const { return failing; }
    const std::filesystem::path& File() const { return file; }

    // Caps the file at this many database pages (0: no cap), so that writes fail as on a full disk. For tests.
    void SetPageLimitForTest(int pages);

  private:
    using Value = std::variant<std::string, int, float>;

    enum class LoadResult { Ok, Corrupt, Failed };

    bool Open();
    // `alone`: without the shared-memory index beside the file (see Open).
    LoadResult Load(bool alone);
    void Close();
    void SetAside();
    bool KeepUnreadCopy();
    bool WriteChanges(std::string& error);
    void MarkDirty(std::string_view key);
    // Logs the first failure of a row of failed flushes; the rest are silent.
    void ReportFailure(const std::string& reason);

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> entries;
    std::set<std::string, std::less<>> dirty;  // keys set or deleted since the last good flush
    bool clearAll = false;                     // DeleteAll since the last good flush
    int pageLimit = 0;
    bool failing = false;
    // The file could not be opened when the store was made: what it holds was never read, so the first open that
    // works copies it aside before this run's changes are written over it.
    bool unreadAtStart = false;
    int fileRows = 0;  // the rows the file held at the last load
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
};

// The program's store: "preferences.db" in the data folder, opened on first use.
PreferenceStore& Preferences();
// Replaces the program's store (tests and the headless player); null closes it, and the next use reopens.
void SetPreferences(std::unique_ptr<PreferenceStore> store);

}  // namespace vorn
