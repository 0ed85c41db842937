/*
 * Keeps typed entries in an in-memory map and mirrors them into one SQLite table. Open connects
 * and has Load check the file and merge its rows into the map; setters and deletes touch only the
 * map and note the key in `dirty`, or set `clearAll`. Flush reopens a closed file if need be, and
 * WriteChanges replays those notes in one transaction; the notes are dropped only after it
 * commits. A null `db` means the file is closed and the map alone holds the state. There is no
 * locking, so calls must not overlap.
 */
#include "platform/PreferenceStore.h"

#include <sqlite3.h>

#include <system_error>

#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace vorn {
namespace {

// Extended SQLite codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xFF is 11, SQLITE_CORRUPT.
bool IsCorrupt(int code) {
    code &= 0xFF;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// Runs one statement without results; false (with the reason in `error`) when it fails.
bool Exec(sqlite3* db, const char* sql, std::string& error, int* code = nullptr) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (code) *code = rc;
    if (rc == SQLITE_OK) return true;
    error = message ? message : sqlite3_errstr(rc);
    // SQLite allocated the message, so SQLite must free it; a null one is fine here.
    sqlite3_free(message);
    return false;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file(std::move(file)) {
    // Only a failure at construction sets this flag. Changes made from then on rest on a map that
    // never saw the file, which is why a later Open calls KeepUnreadCopy.
    if (!Open()) unreadAtStart = true;
}

PreferenceStore::~PreferenceStore() {
    Flush();
    Close();
}

// Statements go first, because sqlite3_close refuses a connection that still has unfinalized ones.
// Finalizing null does nothing, so this also cleans up after a Load that stopped half-way, and can
// be called twice.
void PreferenceStore::Close() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(erase);
    upsert = erase = nullptr;
    if (db) sqlite3_close(db);
    db = nullptr;
}

// Tries to open and load the file, with two possible retries: once after setting a corrupt file
// aside, once with `alone`. Each flag is set a single time, so the loop ends after three passes at
// most. On false, `db` is null and the entries in memory remain usable.
bool PreferenceStore::Open() {
    std::error_code ignored;
    // An error here needs no handling of its own: without the folder, the open below fails and is
    // reported.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    bool setAside = false, alone = false;
    while (true) {
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        LoadResult result = rc == SQLITE_OK ? Load(alone) : IsCorrupt(rc) ? LoadResult::Corrupt : LoadResult::Failed;
        if (result == LoadResult::Ok) {
            // A game that started without reading the file (a full disk, say) would write a fresh save over the
            // one it holds: that one is copied aside first, and nothing is written until the copy stands.
            if (unreadAtStart && !KeepUnreadCopy()) {
                // Closing leaves `db` null, so no flush can write yet; the next one comes back
                // through Open and tries the copy again.
                Close();
                return false;
            }
            unreadAtStart = false;
            return true;
        }
        // The message belongs to the connection, so it is copied before Close. A failed open can
        // still leave a handle, which Close releases too.
        std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        Close();
        // A file that is not a readable database is set aside and a fresh one started, once.
        if (!setAside && result == LoadResult::Corrupt) {
            setAside = true;
            SetAside();
            continue;
        }
        // A full disk has no room for the shared-memory index that the journal keeps beside the file. The game
        // is alone with its folder (the instance lock sees to that), so it can hold the file for itself and do
        // without the index: the saved game is read, and only the writes wait for room.
        if (!alone && result == LoadResult::Failed) {
            alone = true;
            continue;
        }
        // Said once: a store that stays closed is tried again at every flush, silently.
        if (!failing)
            log::Error("PreferenceStore - Open - Cannot open {}: {}; the game goes on with its changes in memory",
                       file.string(), reason);
        failing = true;
        return false;
    }
}

PreferenceStore::LoadResult PreferenceStore::Load(bool alone) {
    auto failure = [this] {
        return IsCorrupt(sqlite3_extended_errcode(db)) ? LoadResult::Corrupt : LoadResult::Failed;
    };
    std::string error;
    // Waits up to 100 ms for a lock held by another connection before a statement gives up as
    // busy.
    sqlite3_busy_timeout(db, 100);
    // Set before the journal's first use, this keeps the index in memory.
    if (alone && !Exec(db, "PRAGMA locking_mode=EXCLUSIVE", error)) return failure();
    // journal_mode is the first read of the file: it fails on one that is not a database.
    if (!Exec(db, "PRAGMA journal_mode=WAL", error) || !Exec(db, "PRAGMA synchronous=NORMAL", error)) return failure();
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return failure();
    int stepped = sqlite3_step(check);
    const auto* verdict =
        stepped == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
    // The verdict's text is owned by the statement, so it has to be compared before the finalize.
    bool healthy = verdict && std::string_view(verdict) == "ok";
    sqlite3_finalize(check);
    if (!healthy) {
        // quick_check reports most damage as rows of text, not as an error code.
        if (stepped == SQLITE_ROW || IsCorrupt(stepped)) return LoadResult::Corrupt;
        return LoadResult::Failed;
    }
    // The value column has no declared type, so SQLite keeps what was bound: integer 1 stays an
    // integer and 1.0 a real. The switch below depends on this to restore the right kind.
    if (!Exec(db, "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", error))
        return failure();
    // The cap belongs to the connection, not the file, so it is applied again at each load.
    if (pageLimit > 0) {
        std::string pragma = "PRAGMA max_page_count=" + std::to_string(pageLimit);
        Exec(db, pragma.c_str(), error);
    }

    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM entries", -1, &select, nullptr) != SQLITE_OK) return failure();
    int rc;
    // Counts the skipped rows as well, since KeepUnreadCopy needs to know whether the file held
    // anything at all. Reset here because Load may run several times.
    fileRows = 0;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        ++fileRows;
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        // Changes made before the file could be read win over what it holds.
        if (clearAll || dirty.contains(key)) continue;
        switch (sqlite3_column_type(select, 1)) {
            case SQLITE_INTEGER:
                entries[key] = static_cast<int>(sqlite3_column_int64(select, 1));
                break;
            case SQLITE_FLOAT:
                entries[key] = static_cast<float>(sqlite3_column_double(select, 1));
                break;
            // Anything that is neither integer nor real is read as text; a NULL gives an empty
            // string.
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
                entries[key] = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
            }
        }
    }
    if (rc != SQLITE_DONE) {
        // The failure is classified before the statement is finalized, while the connection still
        // holds the step's error.
        LoadResult result = failure();
        sqlite3_finalize(select);
        return result;
    }
    sqlite3_finalize(select);

    // Tells SQLite that these statements will be kept and reused for a long time.
    const unsigned persistent = SQLITE_PREPARE_PERSISTENT;
    bool prepared =
        sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)", -1, persistent, &upsert,
                           nullptr) == SQLITE_OK &&
        sqlite3_prepare_v3(db, "DELETE FROM entries WHERE key = ?", -1, persistent, &erase, nullptr) == SQLITE_OK;
    return prepared ? LoadResult::Ok : failure();
}

void PreferenceStore::SetAside() {
    std::filesystem::path folder = file.parent_path();
    std::string stem = file.stem().string();
    std::string extension = file.extension().string();
    std::filesystem::path target;
    std::error_code error;
    // Takes the first free number, so an earlier copy is not overwritten: with
    // preferences.broken-1.db present, the next is preferences.broken-2.db.
    for (int n = 1;; ++n) {
        target = folder / (stem + ".broken-" + std::to_string(n) + (extension.empty() ? ".db" : extension));
        if (!std::filesystem::exists(target, error)) break;
    }
    std::filesystem::rename(file, target, error);
    if (error) {
        log::Error("PreferenceStore - SetAside - Cannot move {} aside: {}", file.string(), error.message());
        return;
    }
    // The journal files belong to the broken file; a fresh store must not pick them up.
    for (const char* suffix : {"-wal", "-shm"}) {
        // The suffix follows the whole file name, as SQLite expects: preferences.db-wal becomes
        // preferences.broken-1.db-wal and still matches its database.
        std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion, error))
            std::filesystem::rename(companion, target.string() + suffix, error);
    }
    log::Error("PreferenceStore - Open - {} is not a readable store; kept as {} and started afresh", file.string(),
               target.string());
}

// Copies the file's content to a free ".unread-N" name before this run writes to it. True means
// writing may go ahead, either because the copy is complete or because the file had no rows.
bool PreferenceStore::KeepUnreadCopy() {
    if (fileRows == 0) return true;
    std::filesystem::path target;
    std::error_code error;
    for (int n = 1;; ++n) {
        target = file.parent_path() / (file.stem().string() + ".unread-" + std::to_string(n) +
                                       (file.extension().empty() ? ".db" : file.extension().string()));
        if (!std::filesystem::exists(target, error)) break;
    }
    // VACUUM INTO writes a consistent copy through the open connection, including what is still in
    // the journal, which a plain copy of the main file could miss.
    sqlite3_stmt* copy = nullptr;
    bool copied = sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &copy, nullptr) == SQLITE_OK &&
                  sqlite3_bind_text(copy, 1, target.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
                  sqlite3_step(copy) == SQLITE_DONE;
    std::string reason = sqlite3_errmsg(db);
    sqlite3_finalize(copy);
    if (!copied) {
        // Removes a partial copy, so it is not taken for a whole one and its number is free for
        // the next try.
        std::filesystem::remove(target, error);
        ReportFailure("what it held before this run cannot be copied aside yet: " + reason);
        return false;
    }
    log::Warning(
        "PreferenceStore - Open - {} could not be read when the game started, so this run began without "
        "it; what it held is kept as {}",
        file.string(), target.string());
    return true;
}

void PreferenceStore::MarkDirty(std::string_view key) {
    // Looks up by view first, so a key that is already marked costs no new string.
    if (dirty.find(key) == dirty.end()) dirty.emplace(key);
}

// The three setters share this shape: find or create the entry, assign, mark. Assigning changes
// the variant's kind where needed, and the key is marked even when the value is the same as
// before.
void PreferenceStore::SetString(std::string_view key, std::string value) {
    auto it = entries.find(key);
    if (it == entries.end()) it = entries.emplace(std::string(key), Value{}).first;
    it->second = std::move(value);
    MarkDirty(key);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    auto it = entries.find(key);
    if (it == entries.end()) it = entries.emplace(std::string(key), Value{}).first;
    it->second = value;
    MarkDirty(key);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    auto it = entries.find(key);
    if (it == entries.end()) it = entries.emplace(std::string(key), Value{}).first;
    it->second = value;
    MarkDirty(key);
}

const std::string* PreferenceStore::FindString(std::string_view key) const {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : std::get_if<std::string>(&it->second);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = FindString(key);
    return value ? *value : std::string(defaultValue);
}

// Kinds are not converted: after SetFloat(key, 2), GetInt(key, 7) returns 7.
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = entries.find(key);
    const int* value = it == entries.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = entries.find(key);
    const float* value = it == entries.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return entries.find(key) != entries.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = entries.find(key);
    if (it == entries.end()) return;
    // The key leaves `entries` but goes into `dirty`; WriteChanges takes that combination as a row
    // to delete.
    entries.erase(it);
    MarkDirty(key);
}

void PreferenceStore::DeleteAll() {
    entries.clear();
    // Earlier marks are pointless once all rows go. Keys set afterwards are marked anew and
    // written after the wipe, so DeleteAll followed by one SetInt leaves a single row.
    dirty.clear();
    clearAll = true;
}

bool PreferenceStore::WriteChanges(std::string& error) {
    int code = SQLITE_OK;
    // IMMEDIATE takes the write lock now, so a locked file fails here, with no transaction to roll
    // back.
    if (!Exec(db, "BEGIN IMMEDIATE", error, &code)) return false;
    // The wipe must precede the loop, or it would delete the rows just written.
    bool ok = !clearAll || Exec(db, "DELETE FROM entries", error, &code);
    for (auto key = dirty.begin(); ok && key != dirty.end(); ++key) {
        auto it = entries.find(*key);
        sqlite3_stmt* statement = it == entries.end() ? erase : upsert;
        sqlite3_reset(statement);
        // SQLITE_STATIC means SQLite does not copy the bytes. That holds because neither `dirty`
        // nor `entries` changes before the step, and the bindings are cleared right after it.
        sqlite3_bind_text(statement, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        if (it != entries.end()) {
            const Value& value = it->second;
            if (const auto* text = std::get_if<std::string>(&value))
                sqlite3_bind_text(statement, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
            else if (const int* number = std::get_if<int>(&value))
                sqlite3_bind_int64(statement, 2, *number);
            else
                sqlite3_bind_double(statement, 2, std::get<float>(value));
        }
        code = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (code != SQLITE_DONE) {
            error = sqlite3_errmsg(db);
            ok = false;
        }
    }
    if (ok) ok = Exec(db, "COMMIT", error, &code);
    if (!ok) {
        // A separate string, so that a failing ROLLBACK does not replace the reason reported to
        // the caller.
        std::string ignored;
        Exec(db, "ROLLBACK", ignored);
    }
    return ok;
}

void PreferenceStore::ReportFailure(const std::string& reason) {
    if (!failing)
        log::Error(
            "PreferenceStore - Flush - Cannot write {} ({}); the game goes on, its changes are kept in memory "
            "and written as soon as the file takes them",
            file.string(), reason);
    failing = true;
}

bool PreferenceStore::Flush() {
    if (!HasUnflushedChanges() && db) return true;
    // A closed store tries to open even when nothing has changed.
    if (!db && !Open()) {
        ReportFailure("the store file is not open");
        return false;
    }
    if (!HasUnflushedChanges()) return true;
    std::string error;
    if (!WriteChanges(error)) {
        int code = sqlite3_extended_errcode(db);
        ReportFailure(error);
        if (IsCorrupt(code)) {
            // The file broke under us: set it aside and write the whole store to a fresh one next time.
            Close();
            SetAside();
            clearAll = true;
            for (const auto& [key, value] : entries) dirty.insert(key);
        }
        return false;
    }
    // Reached only after the commit; clearing these earlier would lose the changes of a failed
    // flush.
    dirty.clear();
    clearAll = false;
    if (failing) log::Info("PreferenceStore - Flush - {} holds every change again", file.string());
    failing = false;
    return true;
}

void PreferenceStore::SetPageLimitForTest(int pages) {
    // Remembered even while the file is closed, so the next Load applies it.
    pageLimit = pages;
    if (!db) return;
    std::string error;
    // SQLite never lowers the cap below the file's size; 0 would mean "report", so lift it with a large one.
    std::string pragma = "PRAGMA max_page_count=" + std::to_string(pages > 0 ? pages : 1073741823);
    Exec(db, pragma.c_str(), error);
}

namespace {
// Held in a function-local static: made on first use and destroyed at normal exit, when the
// store's destructor does a last flush.
std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
}  // namespace

PreferenceStore& Preferences() {
    auto& store = Current();
    if (!store) store = std::make_unique<PreferenceStore>(DataFolder::Get() / "preferences.db");
    return *store;
}

void SetPreferences(std::unique_ptr<PreferenceStore> store) {
    // The old store flushes in its destructor here, after the new one was built. References from
    // Preferences() to the old store are dangling from now on.
    Current() = std::move(store);
}

}  // namespace vorn
