/*
 * Keeps settings in a map that answers reads, and mirrors changes into one SQLite table. Opening
 * runs TryOpen and then ReadAll to fill the map; if TryOpen gives a reason why the file is no
 * store, the file is moved aside and TryOpen runs again on an empty one. Setters change the map
 * first, then submit a job that ends in Run with one of three prepared statements. Those jobs use
 * the connection and the statements, so both have to outlive the writer.
 */
#include "platform/store/PlayerSettings.h"

#include <sqlite3.h>

#include <cmath>
#include <initializer_list>

#include "platform/core/Log.h"
#include "platform/store/DurableWrites.h"
#include "platform/store/Files.h"
#include "platform/store/StorageHealth.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Marks our files, so another program's database is never taken for a settings store.
constexpr int ApplicationId = 0x50505374;
// TryOpen turns down a file with any other number, older or newer, and the constructor then moves
// it aside. Raising this alone would therefore start existing players with empty settings.
constexpr int SchemaVersion = 1;

// Not owned. The destructor clears it when the store it points to goes away, so Current throws
// instead of handing out a dead reference.
PlayerSettings* current = nullptr;

// Resets a statement and its bindings when the scope ends, so it is ready for the next use.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        // Resetting comes first, and it keeps the bindings; clearing them is a step of its own,
        // which also frees the text copies BindText had SQLite make.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

// The first column of the first row as text ("" if no row); returns SQLite's result code.
int QueryFirst(sqlite3* database, const char* sql, std::string& value) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(statement);
    value.clear();
    if (code == SQLITE_ROW) {
        // A NULL column gives a null pointer and leaves the value empty. The text belongs to the
        // statement, so it is copied before the finalize below.
        if (const unsigned char* text = sqlite3_column_text(statement, 0)) value = reinterpret_cast<const char*>(text);
        // Row and no row both become SQLITE_OK, which is 0, so callers can treat any nonzero
        // result as a failure.
        code = SQLITE_OK;
    } else if (code == SQLITE_DONE) {
        code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return code;
}

// Indexes start at 1. The explicit length keeps embedded NUL bytes, and SQLITE_TRANSIENT makes
// SQLite copy the text. The data pointer must not be null, even for an empty text: SQLite would
// bind NULL, which the NOT NULL columns refuse. Callers pass a std::string, whose pointer never
// is.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string WriteOf(std::string_view key) { return "write setting '" + std::string(key) + "'"; }

}  // namespace

// Unlike sqlite3_close, this does not fail while statements are still alive; it puts off the real
// close until the last one is finalized.
void PlayerSettings::DatabaseCloser::operator()(sqlite3* database) const { sqlite3_close_v2(database); }

void PlayerSettings::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PlayerSettings::PlayerSettings(fs::path databaseFile, DurableWriter::Mode mode)
    : file_(fs::absolute(databaseFile)), writer_(mode, StorageHealth::Process()) {
    std::string reason;
    try {
        Files folder(file_.parent_path());
        folder.Resolve(file_.filename().string());  // a link out of the folder is refused
        reason = TryOpen(file_.c_str());
        if (reason.empty()) ReadAll();
        // A good store is done here; everything below deals with a file that TryOpen turned down.
        if (reason.empty()) return;
        // TryOpen can return a reason with the connection still open, and the file must not be
        // renamed under it.
        Close();
        std::string name = file_.filename().string();
        // With nothing at the path there is no damaged file to blame, for instance when SQLite
        // could not create one, so a second attempt would not help.
        if (!folder.Exists(name)) throw StoreError("Cannot open the settings store " + file_.string() + ": " + reason);
        std::string moved = folder.MoveAside(name);
        // A stale log left next to a fresh store would be replayed into it.
        for (const char* suffix : {"-wal", "-shm"}) {
            // SQLite finds a log by the database's name plus the suffix, so the moved files get
            // matching names and still belong together.
            if (folder.Exists(name + suffix)) folder.Rename(name + suffix, moved + suffix);
        }
        Log::Error("Settings store " + file_.string() + " is damaged (" + reason + "); moved aside to " + moved +
                   ", starting with defaults");
    } catch (const FileError& error) {
        throw StoreError("Cannot open the settings store " + file_.string() + ": " + error.what());
    }
    // The path is free now, so this creates an empty store. The map needs no ReadAll, and a second
    // refusal is final.
    reason = TryOpen(file_.c_str());
    if (!reason.empty()) throw StoreError("Cannot create the settings store " + file_.string() + ": " + reason);
}

PlayerSettings::PlayerSettings(fs::path databaseFile, DurableWriter::Mode mode, InMemory)
    : file_(fs::absolute(databaseFile)), writer_(mode, StorageHealth::Process()) {
    // The same schema and statements are set up in memory, so Put, Delete and the writer work
    // unchanged; file_ then serves only messages and file().
    if (std::string reason = TryOpen(":memory:"); !reason.empty())
        throw StoreError("Cannot keep the settings in memory: " + reason);
}

std::unique_ptr<PlayerSettings> PlayerSettings::OpenOrKeepInMemory(fs::path databaseFile, DurableWriter::Mode mode) {
    try {
        // The path is copied here because the handler still needs it.
        return std::make_unique<PlayerSettings>(databaseFile, mode);
    } catch (const StoreError& error) {
        StorageHealth::Process().Report("the settings store " + fs::absolute(databaseFile).string(), error.what());
        // make_unique cannot reach the private constructor. This can throw StoreError too, and
        // then the caller gets no store at all.
        return std::unique_ptr<PlayerSettings>(new PlayerSettings(std::move(databaseFile), mode, InMemory{}));
    }
}

PlayerSettings::~PlayerSettings() {
    // Another store may have become current in the meantime, and that one has to stay.
    if (current == this) current = nullptr;
}

std::string PlayerSettings::TryOpen(const char* location) {
    // SQLite would block on a FIFO or read a device; only a regular file can be a store.
    std::error_code ignored;
    // The error code overload does not throw. A missing file counts as not existing and goes on to
    // be created below.
    fs::file_status status = fs::status(location, ignored);
    if (fs::exists(status) && !fs::is_regular_file(status)) return "it is not a regular file";
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(location, &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // A failed open usually still yields a handle, which holds the error message and has to be
    // closed, so it is owned before the code is checked.
    database_.reset(raw);
    if (code != SQLITE_OK) return Classify(code, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code));
    sqlite3* database = database_.get();
    auto failed = [&](int failure) { return Classify(failure, sqlite3_errmsg(database)); };

    std::string value;
    // SQLite reads the file lazily, so a file that is no database is found out by this first query
    // and not by the open. A sound file answers with the single row "ok".
    if ((code = QueryFirst(database, "PRAGMA quick_check", value))) return failed(code);
    if (value != "ok") return "integrity check: " + value;
    if ((code = QueryFirst(database, "SELECT count(*) FROM sqlite_schema", value))) return failed(code);
    // No tables or other objects means a new or empty file, which must still have SQLite's default
    // id 0. A database with tables and id 0 belongs to someone else and is refused.
    bool fresh = value == "0";
    if ((code = QueryFirst(database, "PRAGMA application_id", value))) return failed(code);
    if (value != std::to_string(fresh ? 0 : ApplicationId)) return "not a settings store: application id " + value;
    if (!fresh) {
        if ((code = QueryFirst(database, "PRAGMA user_version", value))) return failed(code);
        if (value != std::to_string(SchemaVersion)) return "unknown settings store version " + value;
    }

    if ((code = QueryFirst(database, "PRAGMA journal_mode = WAL", value))) return failed(code);
    if (value != "wal" && std::string_view(location) != ":memory:")
        Log::Warning("Settings store " + file_.string() + " cannot use a write-ahead log; journal mode is " + value);
    // FULL makes every commit durable before it returns, also across a power cut.
    if ((code = QueryFirst(database, "PRAGMA synchronous = FULL", value))) return failed(code);
    if (fresh) {
        // The value column has no declared type, so every value keeps the type it was bound with.
        const std::string schema = "BEGIN IMMEDIATE;"
                                   "PRAGMA application_id = " + std::to_string(ApplicationId) + ";"
                                   "PRAGMA user_version = " + std::to_string(SchemaVersion) + ";"
                                   "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                                   "COMMIT;";
        // One transaction sets id, version and table together. If it is cut short, the file still
        // has no tables and counts as fresh at the next start.
        if ((code = sqlite3_exec(database, schema.c_str(), nullptr, nullptr, nullptr))) return failed(code);
    }

    // Prepared only once the table exists, because preparing checks table and column names. The
    // primary key makes the upsert replace a key's old row, whatever type it held.
    struct {
        Statement* statement;
        const char* sql;
    } const statements[] = {
        {&upsert_, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)"},
        {&delete_, "DELETE FROM settings WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM settings"},
    };
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* prepared = nullptr;
        code = sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement->reset(prepared);
        // The id and version matched, so a missing table or column means a damaged store.
        if (code != SQLITE_OK) return sqlite3_errmsg(database);
    }
    return "";
}

// A statement left alive would keep the connection, and with it the file, open past the close.
void PlayerSettings::Close() {
    deleteAll_.reset();
    delete_.reset();
    upsert_.reset();
    database_.reset();
}

std::string PlayerSettings::Classify(int code, const char* message) const {
    // The low byte holds the primary code of an extended one: SQLITE_CORRUPT_INDEX, 779, is 3 *
    // 256 + 11, and 11 is SQLITE_CORRUPT. Codes such as SQLITE_BUSY say nothing against the file,
    // so they throw and it stays in place.
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_CANTOPEN: return message;
        default: throw StoreError("Cannot open the settings store " + file_.string() + ": " + message);
    }
}

void PlayerSettings::ReadAll() {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(database_.get(), "SELECT key, value FROM settings", -1, &raw, nullptr) != SQLITE_OK)
        throw StoreError("Cannot read the settings from " + file_.string() + ": " + sqlite3_errmsg(database_.get()));
    Statement all(raw);
    int code;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
        // The stored type picks the variant's alternative, so SetFloat with 2 comes back as a
        // float and not as the integer 2. Blobs and NULLs match no case and leave the key absent.
        switch (sqlite3_column_type(raw, 1)) {
            case SQLITE_INTEGER: values_[key] = sqlite3_column_int(raw, 1); break;
            case SQLITE_FLOAT: values_[key] = static_cast<float>(sqlite3_column_double(raw, 1)); break;
            case SQLITE_TEXT:
                values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(raw, 1)),
                                           static_cast<std::size_t>(sqlite3_column_bytes(raw, 1)));
                break;
        }
    }
    // The loop also ends on an error. Throwing keeps the game from running with only part of its
    // settings.
    if (code != SQLITE_DONE)
        throw StoreError("Cannot read the settings from " + file_.string() + ": " + sqlite3_errmsg(database_.get()));
}

void PlayerSettings::Run(sqlite3_stmt* statement, const std::string& what,
                         const std::function<bool(sqlite3_stmt*)>& bind) {
    // Made before binding, so a refused binding is cleaned up too. The exception's text is built
    // before unwinding resets the statement.
    StatementUse use(statement);
    // A refused binding leaves its reason as the connection's error message.
    if (!bind(statement) || sqlite3_step(statement) != SQLITE_DONE)
        throw StoreError("Cannot " + what + " in " + file_.string() + ": " + sqlite3_errmsg(database_.get()));
    // No transaction is open around the statement, so SQLITE_DONE means its change is committed.
    DurableWrites::Done();
}

template <typename T>
T PlayerSettings::Get(std::string_view key, T fallback) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

// The fallback's type selects the alternative Get looks for.
int PlayerSettings::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float PlayerSettings::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string PlayerSettings::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

bool PlayerSettings::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

// Put and Delete share this, so a value and its removal reach the writer under one name.
std::string PlayerSettings::JobKey(std::string_view key) { return "setting '" + std::string(key) + "'"; }

void PlayerSettings::Put(std::string_view key, Value value) {
    std::string name(key);
    // Memory changes first, so the next read sees the value whatever becomes of the write.
    values_.insert_or_assign(name, value);
    // The job owns copies of key and value: the caller's view may be gone when it runs, and later
    // changes to the map do not alter what it writes.
    writer_.Submit(JobKey(key), [this, name, value = std::move(value)] {
        Run(upsert_.get(), WriteOf(name), [&](sqlite3_stmt* statement) {
            if (BindText(statement, 1, name) != SQLITE_OK) return false;
            // The bind call fixes the type SQLite stores, which ReadAll depends on. A float widens
            // to double exactly, so it comes back unchanged.
            if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, 2, *number) == SQLITE_OK;
            if (const float* real = std::get_if<float>(&value)) return sqlite3_bind_double(statement, 2, *real) == SQLITE_OK;
            return BindText(statement, 2, std::get<std::string>(value)) == SQLITE_OK;
        });
        return std::string();
    });
}

void PlayerSettings::SetInt(std::string_view key, int value) { Put(key, value); }

// The check precedes Put, so a refused NaN leaves both the map and the file as they were.
void PlayerSettings::SetFloat(std::string_view key, float value) {
    // SQLite would store NaN as NULL, which is no value at all.
    if (std::isnan(value)) throw StoreError("Cannot " + WriteOf(key) + " in " + file_.string() + ": NaN is not a value");
    Put(key, value);
}

void PlayerSettings::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void PlayerSettings::Delete(std::string_view key) {
    values_.erase(std::string(key));
    // Submitted even for an absent key; a DELETE that matches no row still ends in SQLITE_DONE.
    writer_.Submit(JobKey(key), [this, name = std::string(key)] {
        Run(delete_.get(), "delete setting '" + name + "'",
            [&](sqlite3_stmt* statement) { return BindText(statement, 1, name) == SQLITE_OK; });
        return std::string();
    });
}

void PlayerSettings::DeleteAll() {
    values_.clear();
    // This removes whatever rows exist when the job runs, so a Put made after DeleteAll has to run
    // after it to survive in the file.
    writer_.Submit("every setting", [this] {
        Run(deleteAll_.get(), "delete every setting", [](sqlite3_stmt*) { return true; });
        return std::string();
    });
}

void PlayerSettings::Flush() { writer_.Flush(); }

void PlayerSettings::SetCurrent(PlayerSettings* settings) { current = settings; }

PlayerSettings& PlayerSettings::Current() {
    if (!current) throw StoreError("No settings store is open");
    return *current;
}

}  // namespace engine
