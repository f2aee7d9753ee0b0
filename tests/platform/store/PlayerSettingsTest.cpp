/*
 * Runs PlayerSettings against real SQLite files in temporary folders and checks typed reads and
 * writes, what reaches the file and when, and what happens if the file is damaged, locked or
 * impossible to create. To prove that a value is in the file, a test reads it through a second
 * store on the same path, because the store that wrote it would answer from memory. RunSql and
 * direct sqlite3 calls play the part of a foreign program. The fixture supplies a folder, a path
 * and a log capture, so a test can demand silence as well as one exact message.
 */
#include "platform/store/PlayerSettings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "KilledChild.h"
#include "LogLinePrinter.h"
#include "TempDir.h"
#include "platform/core/Log.h"
#include "platform/store/StorageHealth.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes unchanged for comparison. A file that cannot be opened yields an
// empty string rather than an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Replaces what the file held. The temporary stream is destroyed at the end of the statement, so
// the bytes are written out before the caller opens the path again.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs SQL on the file through a connection of its own, as another program would.
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* database = nullptr;
    // A failed ASSERT returns from this helper only; the test that called it carries on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

std::vector<std::string> NamesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) names.push_back(name);
    }
    // Directory iteration has no fixed order, so the names are sorted to let callers compare whole
    // lists.
    std::sort(names.begin(), names.end());
    return names;
}

// Members are initialised in the order written, so dir has to stay above file, whose initialiser
// asks it for the folder.
class PlayerSettingsTest : public testing::Test {
protected:
    testsupport::TempDir dir;
    fs::path file = dir.path() / "settings.db";
    LogCapture log;
};

// The inner scope closes the first store, so the second has just the file to read from. The floats
// are compared exactly on purpose: 0.1f has no finite binary form and would expose a detour
// through rounded text, and infinity must pass as an ordinary value.
TEST_F(PlayerSettingsTest, ValuesKeepTheirTypeAcrossReopening) {
    {
        PlayerSettings settings(file);
        settings.SetInt("level", -42);
        settings.SetFloat("volume", 0.1f);
        settings.SetFloat("far", std::numeric_limits<float>::infinity());
        settings.SetString("name", "Pip");
    }
    PlayerSettings settings(file);
    EXPECT_EQ(settings.GetInt("level"), -42);
    EXPECT_EQ(settings.GetFloat("volume"), 0.1f);
    EXPECT_EQ(settings.GetFloat("far"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(settings.GetString("name"), "Pip");
    EXPECT_TRUE(log.lines().empty());
}

// Types are not converted on reading. The text "12" read as an int gives the fallback -1, not 12,
// and the int 7 read as a float gives -1.5, not 7.
TEST_F(PlayerSettingsTest, ReadingAbsentKeysOrAnotherTypeGivesTheFallback) {
    PlayerSettings settings(file);
    settings.SetInt("int", 7);
    settings.SetFloat("float", 2.5f);
    settings.SetString("text", "12");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    const Case cases[] = {
        {"absent", -1, -1.5f, "fallback"},
        {"int", 7, -1.5f, "fallback"},
        {"float", -1, 2.5f, "fallback"},
        {"text", -1, -1.5f, "12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(settings.GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(settings.GetFloat(c.key, -1.5f), c.asFloat) << c.key;
        EXPECT_EQ(settings.GetString(c.key, "fallback"), c.asString) << c.key;
    }
    // With no fallback argument the result is zero or the empty string.
    EXPECT_EQ(settings.GetInt("absent"), 0);
    EXPECT_EQ(settings.GetFloat("absent"), 0.0f);
    EXPECT_EQ(settings.GetString("absent"), "");
}

// A key holds one value of one type: after the string is written, the int 1 is gone and GetInt
// falls back to -1.
TEST_F(PlayerSettingsTest, WritingAnotherTypeReplacesTheValue) {
    PlayerSettings settings(file);
    settings.SetInt("sound", 1);
    settings.SetString("sound", "off");
    EXPECT_EQ(settings.GetInt("sound", -1), -1);
    EXPECT_EQ(settings.GetString("sound"), "off");
}

TEST_F(PlayerSettingsTest, HasDeleteAndDeleteAll) {
    PlayerSettings settings(file);
    settings.SetInt("a", 1);
    settings.SetFloat("b", 2);
    // An empty string is still a value, so Has must report this key as present.
    settings.SetString("c", "");
    EXPECT_TRUE(settings.Has("a") && settings.Has("b") && settings.Has("c"));
    EXPECT_FALSE(settings.Has("d"));

    settings.Delete("a");
    // Deleting a key that does not exist is allowed and leaves the others alone.
    settings.Delete("never written");
    EXPECT_FALSE(settings.Has("a"));
    EXPECT_TRUE(settings.Has("b"));

    settings.DeleteAll();
    EXPECT_FALSE(settings.Has("b") || settings.Has("c"));
    // DeleteAll empties the store but does not close it, so a deleted key can be written again.
    settings.SetInt("a", 3);
    EXPECT_EQ(settings.GetInt("a"), 3);
}

TEST_F(PlayerSettingsTest, KeysAndTextsAreStoredVerbatim) {
    // Each text serves as both key and value, so quotes, SQL fragments and parameter marks are
    // tried in both places. The last entry passes its length, 10, because building it from the
    // bare literal would stop at the embedded zero byte and leave "nul".
    const std::string texts[] = {
        "it's",
        "\"quoted\"",
        "'; DROP TABLE settings; --",
        "x') ; DELETE FROM settings WHERE ('1' = '1",
        "%_* ? ?1 :name @p $v",
        "",
        "ключ ✓",
        std::string("nul\0inside", 10),
    };
    {
        PlayerSettings settings(file);
        for (const std::string& text : texts) settings.SetString(text, "value of " + text);
    }
    PlayerSettings settings(file);
    for (const std::string& text : texts) EXPECT_EQ(settings.GetString(text), "value of " + text) << text;
    settings.Delete("'; DROP TABLE settings; --");
    EXPECT_FALSE(settings.Has("'; DROP TABLE settings; --"));
    EXPECT_TRUE(settings.Has("it's"));
}

// Values are read once, when a store opens; every write is in the file for the next store.
TEST_F(PlayerSettingsTest, AWriteIsInTheFileForTheNextStoreOpened) {
    for (DurableWriter::Mode mode : {DurableWriter::Mode::Inline, DurableWriter::Mode::Thread}) {
        // Each mode gets its own folder; in a shared one the second round could find the "stars"
        // left by the first and pass without writing anything.
        testsupport::TempDir caseDir;
        fs::path caseFile = caseDir.path() / "settings.db";
        PlayerSettings writer(caseFile, mode);
        writer.SetInt("stars", 3);
        writer.SetString("name", "ok");
        writer.Delete("name");
        // The writer stays open while the reader loads the file, so closing cannot be what
        // delivers the writes. Without Flush a threaded store could still have some of them
        // pending here.
        writer.Flush();
        PlayerSettings reader(caseFile);
        EXPECT_EQ(reader.GetInt("stars"), 3);
        EXPECT_FALSE(reader.Has("name"));
    }
}

// No Flush is called, so the destructor has to finish the pending writes, and in the order they
// were made. Were DeleteAll applied too early, "counter" would survive; too late, and "after"
// would be lost.
TEST_F(PlayerSettingsTest, TheLatestWritesOfAThreadedStoreAreInTheFileWhenItCloses) {
    {
        PlayerSettings settings(file, DurableWriter::Mode::Thread);
        for (int i = 0; i < 200; ++i) settings.SetInt("counter", i);
        settings.DeleteAll();
        settings.SetInt("after", 1);
        EXPECT_EQ(settings.GetInt("after"), 1);  // memory has it at once
    }
    PlayerSettings reopened(file);
    EXPECT_FALSE(reopened.Has("counter"));
    EXPECT_EQ(reopened.GetInt("after"), 1);
}

TEST_F(PlayerSettingsTest, UsesAWriteAheadLog) {
    PlayerSettings settings(file);
    // SQLite records the write-ahead mode in the database file, so a separate plain connection
    // reports it, provided the store has already created the file.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(database, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(database);
}

// The child writes in an endless loop that nothing but the kill ends. The rounds share one file,
// so the child restarts at 1 over the earlier counter; it does so before its first report, which
// means the values checked come from the current round.
TEST_F(PlayerSettingsTest, AWriteSurvivesTheWriterBeingKilled) {
    for (int reportsBeforeKill : {1, 5, 40}) {
        testsupport::KilledChild child = testsupport::RunAndKill(reportsBeforeKill, [&](const auto& report) {
            PlayerSettings settings(file);
            for (int i = 1;; ++i) {
                settings.SetInt("counter", i);
                settings.SetString("label", "write " + std::to_string(i));
                report(i);
            }
        });
        ASSERT_TRUE(child.killedBySignal);
        ASSERT_EQ(child.reports.size(), static_cast<std::size_t>(reportsBeforeKill));

        PlayerSettings settings(file);
        int counter = settings.GetInt("counter", -1);
        // Every reported write is kept; the child may get a few more done before the kill lands.
        int last = child.reports.back();
        EXPECT_GE(counter, last) << counter << " after reports up to " << last;
        std::string label = settings.GetString("label");
        // The counter is written before the label, and the kill can land between the two. Killed
        // right after counter 41 is stored, the file still says "write 40", so a label one step
        // behind is correct and a wider gap would mean a lost write.
        EXPECT_TRUE(label == "write " + std::to_string(counter) || label == "write " + std::to_string(counter - 1))
            << label;
    }
    // Reopening after a kill is an ordinary start and must not be logged as damage.
    EXPECT_TRUE(log.lines().empty());
}

// Every case has to end the same way: the old file survives under a new name with its bytes
// unchanged, one error is logged, and an empty working store takes its place.
TEST_F(PlayerSettingsTest, ADamagedStoreIsMovedAsideAndAFreshOneStarts) {
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"garbage bytes",
         [&] {
             std::string garbage;
             // Gives 0, 138, 25 and so on: the same bytes on each run, and not the "SQLite format
             // 3" text that a database file begins with.
             for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 7919) % 251));
             WriteFile(file, garbage);
             WriteFile(dir.path() / "settings.db-wal", "stale log");
             WriteFile(dir.path() / "settings.db-shm", "stale index");
         }},
        {"another program's database", [&] { RunSql(file, "CREATE TABLE scores (name TEXT, points INTEGER)"); }},
        {"a store of an unknown version",
         [&] {
             // This temporary store is closed at the end of the statement, before RunSql opens its
             // own connection.
             PlayerSettings(file).SetInt("kept", 1);
             RunSql(file, "PRAGMA user_version = 99");
         }},
        {"a store that lost its table",
         [&] {
             PlayerSettings(file).SetInt("kept", 1);
             // A table with the right name but other columns must count as damage too, so finding
             // the name is not enough.
             RunSql(file, "DROP TABLE settings; CREATE TABLE settings (k, v)");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir caseDir;
        // The damage functions hold the fixture's file by reference, so it has to point into the
        // new folder before they run.
        file = caseDir.path() / "settings.db";
        c.damage();
        // Taken before the store opens, since afterwards the path belongs to the fresh file.
        const std::string damaged = ReadFile(file);
        const bool hadWal = fs::exists(caseDir.path() / "settings.db-wal");
        // Some cases open a store while preparing the damage; clearing the log leaves just the
        // lines from the opening under test.
        log.Clear();

        PlayerSettings settings(file);

        std::vector<std::string> moved = NamesStartingWith(caseDir.path(), "settings.db.damaged-");
        std::vector<std::string> expectedMoved = {moved.empty() ? "?" : moved[0]};
        if (hadWal) expectedMoved = {moved[0], moved[0] + "-shm", moved[0] + "-wal"};
        ASSERT_EQ(moved, expectedMoved);
        EXPECT_EQ(ReadFile(caseDir.path() / moved[0]), damaged);
        if (hadWal) {
            EXPECT_EQ(ReadFile(caseDir.path() / (moved[0] + "-wal")), "stale log");
        }

        std::vector<LogLine> lines = log.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        const std::string& text = lines[0].text;
        EXPECT_TRUE(text.starts_with("Settings store " + file.string() + " is damaged (")) << text;
        EXPECT_TRUE(text.ends_with("); moved aside to " + moved[0] + ", starting with defaults")) << text;

        EXPECT_FALSE(settings.Has("kept"));
        settings.SetInt("fresh", 5);
        // A second store on the same path must find a valid file. It must also find no damage to
        // report, which is why the log still has one line below.
        EXPECT_EQ(PlayerSettings(file).GetInt("fresh"), 5);
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST_F(PlayerSettingsTest, GarbageIsReportedAsNotADatabase) {
    // The reason in brackets is SQLite's own text for a file without a valid header.
    WriteFile(file, std::string(1024, 'z'));
    PlayerSettings settings(file);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("(file is not a database)"), std::string::npos) << log.lines()[0].text;
}

// A write that fails never stops the game: the value lives on in memory and reaches the file
// with the next write that gets through.
TEST_F(PlayerSettingsTest, AFailedWriteIsLoggedWithTheKeyKeptInMemoryAndWrittenLater) {
    PlayerSettings settings(file);
    settings.SetInt("volume", 4);
    // The failure count belongs to the whole process and may already have been raised, so the test
    // compares the difference and not the total.
    const int failuresBefore = StorageHealth::Process().failures();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Takes the write lock on a second connection. In write-ahead mode this blocks other writers
    // but not readers, so the next SetInt fails while the store stays usable.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    settings.SetInt("volume", 9);
    EXPECT_EQ(settings.GetInt("volume"), 9);
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string message = log.lines()[0].text;
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_NE(message.find("'volume'"), std::string::npos) << message;
    EXPECT_NE(message.find("database is locked"), std::string::npos) << message;
    EXPECT_EQ(StorageHealth::Process().failures(), failuresBefore + 1);
    // Releases the lock without changing anything, so the check after it sees the file as the
    // failed write left it: 4 on disk, 9 in memory.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(PlayerSettings(file).GetInt("volume"), 4);

    settings.SetInt("music", 1);  // gets through, and takes the failed one with it
    PlayerSettings reopened(file);
    EXPECT_EQ(reopened.GetInt("volume"), 9);
    EXPECT_EQ(reopened.GetInt("music"), 1);
}

// A named pipe occupies the path. Opening one can block until somebody opens the other end, so the
// store has to recognise it, move it aside and put a real file in its place.
TEST_F(PlayerSettingsTest, ASettingsFileThatIsNoRegularFileIsMovedAside) {
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    PlayerSettings settings(file);
    settings.SetInt("fresh", 1);
    EXPECT_EQ(PlayerSettings(file).GetInt("fresh"), 1);
    ASSERT_EQ(NamesStartingWith(dir.path(), "settings.db.damaged-").size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("(it is not a regular file)"), std::string::npos) << log.lines()[0].text;
}

// A plain file stands where the folder should be, so the path cannot be created whatever rights
// the test runs with. The constructor throws in this situation, as a later test shows, while
// OpenOrKeepInMemory still returns a store that works.
TEST_F(PlayerSettingsTest, WhereNoStoreCanBeOpenedTheValuesAreKeptInMemory) {
    WriteFile(dir.path() / "not-a-folder", "x");
    fs::path impossible = dir.path() / "not-a-folder" / "settings.db";
    const int failuresBefore = StorageHealth::Process().failures();
    std::unique_ptr<PlayerSettings> settings = PlayerSettings::OpenOrKeepInMemory(impossible, DurableWriter::Mode::Thread);
    settings->SetInt("sfx", 0);
    settings->SetString("googleconsent", "1");
    settings->Flush();
    // The fallback 1 differs from the stored 0, so a lost value would show.
    EXPECT_EQ(settings->GetInt("sfx", 1), 0);
    EXPECT_EQ(settings->GetString("googleconsent"), "1");
    // One failure in total: the two writes and the Flush after the opening must not add more.
    EXPECT_EQ(StorageHealth::Process().failures(), failuresBefore + 1);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines()[0].text.find(impossible.string()), std::string::npos) << log.lines()[0].text;
}

// SQLite turns a NaN into NULL, so it could not be read back as a float. The write is refused
// before it touches the old value, even in memory.
TEST_F(PlayerSettingsTest, NaNIsRefusedAndTheOldValueKept) {
    PlayerSettings settings(file);
    settings.SetFloat("speed", 1.5f);
    EXPECT_THROW(settings.SetFloat("speed", std::nanf("")), StoreError);
    EXPECT_EQ(settings.GetFloat("speed"), 1.5f);
}

TEST_F(PlayerSettingsTest, AStoreThatCannotBeCreatedThrows) {
    WriteFile(dir.path() / "not-a-folder", "x");
    fs::path impossible = dir.path() / "not-a-folder" / "settings.db";
    try {
        PlayerSettings settings(impossible);
        // Reached only if the constructor returned normally.
        FAIL() << "expected an error";
    } catch (const StoreError& error) {
        EXPECT_NE(std::string(error.what()).find(impossible.string()), std::string::npos) << error.what();
    }
}

// SetCurrent keeps a pointer to a store it does not own. The store must withdraw that pointer when
// it is destroyed, or Current would hand out a dead object instead of throwing.
TEST_F(PlayerSettingsTest, CurrentIsTheStoreSetUntilItGoes) {
    EXPECT_THROW(PlayerSettings::Current(), StoreError);
    {
        PlayerSettings settings(file);
        PlayerSettings::SetCurrent(&settings);
        EXPECT_EQ(&PlayerSettings::Current(), &settings);
    }
    EXPECT_THROW(PlayerSettings::Current(), StoreError);
}

}  // namespace
}  // namespace engine
