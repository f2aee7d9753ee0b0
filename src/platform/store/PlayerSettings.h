#pragma once
// The player's settings: integers, floats and texts by key, in an SQLite file in the data
// folder. Every value is read into memory when the store opens; reads are served from there and
// writes go to memory at once and through the DurableWriter to the file, each committed as a
// whole, so a crash never tears a value. A write that fails is logged and reported to the
// StorageHealth, the value stays in memory and is written again when a write gets through. A
// value keeps the type it was written with: reading it as another type (an int key through
// GetString or GetFloat, say) returns the fallback. Main thread only.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/store/DurableWriter.h"
#include "platform/store/StoreError.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PlayerSettings {
public:
    // A file that is not a settings store is moved aside (with its -wal and -shm files), logged as
    // an error, and replaced by an empty store. StoreError if no store can be opened at all.
    explicit PlayerSettings(std::filesystem::path databaseFile, DurableWriter::Mode mode = DurableWriter::Mode::Inline);
    // The store of the file, or, when none can be opened there (a read-only folder, a full disk),
    // one that keeps every value in memory for this run; the cause goes to the StorageHealth.
    static std::unique_ptr<PlayerSettings> OpenOrKeepInMemory(std::filesystem::path databaseFile,
                                                              DurableWriter::Mode mode);
    ~PlayerSettings();  // waits for the writes still queued
    PlayerSettings(const PlayerSettings&) = delete;
    PlayerSettings& operator=(const PlayerSettings&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;                        // fallback if absent or not an int
    void SetInt(std::string_view key, int value);                                    // StoreError with the key if the write fails
    float GetFloat(std::string_view key, float fallback = 0) const;                  // fallback if absent or not a float
    void SetFloat(std::string_view key, float value);                                // StoreError for NaN, which cannot be stored
    std::string GetString(std::string_view key, std::string fallback = "") const;    // fallback if absent or not a text
    void SetString(std::string_view key, std::string_view value);                    // any bytes, stored verbatim
    bool Has(std::string_view key) const;                                            // a value of any type is stored
    void Delete(std::string_view key);                                               // no-op if absent
    void DeleteAll();                                                                // empties the store

    const std::filesystem::path& file() const { return file_; }  // the database, as an absolute path

    static void SetCurrent(PlayerSettings* settings);  // the store game code uses; nullptr for none
    static PlayerSettings& Current();                  // StoreError if none is set

    void Flush();  // returns once every write so far is in the file (or has failed)

private:
    using Value = std::variant<int, float, std::string>;
    struct InMemory {};
    PlayerSettings(std::filesystem::path databaseFile, DurableWriter::Mode mode, InMemory);

    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    std::string TryOpen(const char* location);  // "" once open, else why the file is no settings store; StoreError for other failures
    void ReadAll();         // every stored value into memory
    void Put(std::string_view key, Value value);  // into memory, then queued for the file
    void Close();           // statements first, then the connection
    std::string Classify(int code, const char* message) const;  // the reason for codes that mean a damaged file, else throws
    void Run(sqlite3_stmt* statement, const std::string& what,
             const std::function<bool(sqlite3_stmt*)>& bind);  // binds (false if refused), steps and resets a write; StoreError
    static std::string JobKey(std::string_view key);
    template <typename T>
    T Get(std::string_view key, T fallback) const;  // fallback if absent or of another type  // what the writer and the log call a setting's write

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, DatabaseCloser> database_;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
    std::map<std::string, Value, std::less<>> values_;  // what the game reads
    DurableWriter writer_;  // last: its destructor writes what is still queued through the statements
};

}  // namespace engine
