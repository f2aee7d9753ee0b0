/*
 * Exercises the save store against a real data folder: where records and texts land, which names
 * are refused, and what remains after damage, failed writes and killed processes.
 * DataFolderFixture supplies the folder, the settings and the captured log, and the tests compare
 * files on disk with the log lines. Many go through UserData, whose FinishCurrentLevel() raises a
 * counter and saves the record itself, so no Save() call follows it. A damaged record is moved
 * aside and the previous copy, if there is one, takes its place. The kill tests run a saver in a
 * child process and inspect the folder after its death.
 */
#include "game/flow/SaveLoadSystem.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "KilledChild.h"
#include "DataFolderFixture.h"
#include "game/flow/UserData.h"
#include "platform/store/StorageHealth.h"

namespace gameflowtest {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::LogLine;

// A file that cannot be opened reads as an empty string, the same as an empty file, so a
// comparison with "" does not prove that the file exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Writes straight to the path, past the store, replacing what is there. The temporary stream
// closes at the end of the statement, so the bytes are in the file before the next call reads it.
void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Prefix and suffix frame the part of a line that varies, such as a system error text. An empty
// one matches each line, so passing two empty strings asks whether the log has a line of that
// level at all.
bool HasLine(const engine::LogCapture& log, LogLevel level, const std::string& prefix, const std::string& suffix) {
    for (const LogLine& line : log.lines())
        if (line.level == level && line.text.starts_with(prefix) && line.text.ends_with(suffix)) return true;
    return false;
}

// Makes every file write of this process fail with "File too large" for the scope; unlike
// permissions this also holds when the tests run as root.
class NoFileWrites {
public:
    // With a limit of 0, a write that would grow a file raises SIGXFSZ, which by default ends the
    // process. Ignoring the signal turns that into an ordinary write error the store can report.
    // Only the soft limit is lowered, so the destructor can raise it again without special rights.
    NoFileWrites() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit none = saved_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
        savedHandler_ = signal(SIGXFSZ, SIG_IGN);
    }
    ~NoFileWrites() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, savedHandler_);
    }
    // A copy would restore the limit and the handler a second time, possibly in the middle of
    // another scope.
    NoFileWrites(const NoFileWrites&) = delete;
    NoFileWrites& operator=(const NoFileWrites&) = delete;

private:
    rlimit saved_{};
    sighandler_t savedHandler_;
};

// Logs to a file for the scope, as the application does.
class LogFile {
public:
    explicit LogFile(const fs::path& file) { engine::Log::SetFile(file); }
    ~LogFile() { engine::Log::CloseFile(); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
};

using SaveLoadSystemTest = DataFolderFixture;

TEST_F(SaveLoadSystemTest, RecordsLandInTheirFolderAndLoadBack) {
    struct Case {
        const char* folder;
        const char* file;
    };
    // The folder may be empty, a single name or a nested path; missing folders are made by the
    // save, and ".vp" is added to the key.
    const Case cases[] = {{"", "k.vp"}, {"sub", "sub/k.vp"}, {"a/b", "a/b/k.vp"}};
    for (const Case& c : cases) {
        SaveLoadSystem::Save(UserData(5, 7), "k", c.folder);
        EXPECT_EQ(ReadFile(files.root() / c.file), ProgressRecordCodec::Encode(UserData(5, 7))) << c.folder;
        EXPECT_TRUE(SaveLoadSystem::HasKey("k", c.folder));

        // Drops what Save and HasKey may have logged, so that the exact comparison below sees only
        // the lines of Load.
        log.Clear();
        EXPECT_EQ(SaveLoadSystem::Load<UserData>("k", c.folder), UserData(5, 7)) << c.folder;
        EXPECT_EQ(log.lines(), (std::vector<LogLine>{{LogLevel::Info, files.root().string()},
                                                     {LogLevel::Info, "save file found in " + PathOf(c.file)}}));
    }
}

TEST_F(SaveLoadSystemTest, LoadingFromAMissingFolderCreatesNothing) {
    // HasKey must also stay silent: the log checked at the end holds just the two lines of the
    // Load that follows.
    EXPECT_FALSE(SaveLoadSystem::HasKey("k", "missing"));
    EXPECT_EQ(SaveLoadSystem::Load<UserData>("k", "missing"), std::nullopt);
    EXPECT_FALSE(fs::exists(files.root() / "missing"));
    EXPECT_EQ(log.lines(), (std::vector<LogLine>{{LogLevel::Info, files.root().string()},
                                                 {LogLevel::Info, "save file not found in " + PathOf("missing/k.vp")}}));
}

TEST_F(SaveLoadSystemTest, TextsRoundTripAndLoadingOneMakesItsFolder) {
    const std::string text = "h\xC3\xA9llo\nline two\n";
    SaveLoadSystem::SaveText(text, "notes", "texts");
    EXPECT_EQ(ReadFile(files.root() / "texts" / "notes.txt"), text);
    EXPECT_EQ(SaveLoadSystem::LoadText("notes", "texts"), text);
    EXPECT_FALSE(SaveLoadSystem::HasKey("notes", "texts"));  // HasKey asks about binary records only

    // Unlike Load, LoadText makes the folder it looks in, even though it finds no text there.
    EXPECT_EQ(SaveLoadSystem::LoadText("notes", "elsewhere"), std::nullopt);
    EXPECT_TRUE(fs::is_directory(files.root() / "elsewhere"));
    EXPECT_TRUE(fs::is_empty(files.root() / "elsewhere"));
}

TEST_F(SaveLoadSystemTest, DeleteRemovesOnlyTheBinaryRecord) {
    SaveLoadSystem::Delete("k", "");  // nothing there: nothing happens
    SaveLoadSystem::Save(UserData(1, 1), "k", "");
    // The same key names two files, k.vp and k.txt, and Delete touches only the first.
    SaveLoadSystem::SaveText("kept", "k", "");
    SaveLoadSystem::Delete("k", "");
    EXPECT_FALSE(SaveLoadSystem::HasKey("k", ""));
    EXPECT_EQ(SaveLoadSystem::LoadText("k", ""), "kept");
}

TEST_F(SaveLoadSystemTest, RefusesNamesThatLeaveTheDataFolder) {
    fs::path outside = dir.path() / "outside";
    // The folder really exists, so an operation that slipped through could write into it and the
    // emptiness check at the end would notice.
    fs::create_directory(outside);
    struct Case {
        std::string key;
        std::string folder;
    };
    // Covers climbing out with "..", absolute paths, and a folder that goes down before it climbs
    // out. The key "a/b" would stay inside but is refused too: a subfolder may be given only
    // through the folder argument.
    const Case cases[] = {
        {"../outside/x", ""}, {"a/b", ""}, {outside.string() + "/x", ""},
        {"x", "../outside"},  {"x", outside.string()}, {"x", "sub/../../outside"},
    };
    using Operation = std::function<void(const std::string&, const std::string&)>;
    const std::pair<const char*, Operation> operations[] = {
        {"HasKey", [](const auto& key, const auto& folder) { SaveLoadSystem::HasKey(key, folder); }},
        {"Save", [](const auto& key, const auto& folder) { SaveLoadSystem::Save(UserData(1, 2), key, folder); }},
        {"Load", [](const auto& key, const auto& folder) { SaveLoadSystem::Load<UserData>(key, folder); }},
        {"Delete", [](const auto& key, const auto& folder) { SaveLoadSystem::Delete(key, folder); }},
        {"SaveText", [](const auto& key, const auto& folder) { SaveLoadSystem::SaveText("t", key, folder); }},
        {"LoadText", [](const auto& key, const auto& folder) { SaveLoadSystem::LoadText(key, folder); }},
    };
    // Runs each operation with each pair of names, reading ones included; a refusal must be an
    // exception, not a quiet "not found".
    for (const Case& c : cases)
        for (const auto& [name, operation] : operations)
            EXPECT_THROW(operation(c.key, c.folder), engine::FileError) << name << "('" << c.key << "', '" << c.folder << "')";
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_EQ(RecordFiles(files.root()), std::vector<std::string>{});
}

// One way to spoil a record: make receives the record's path and puts something unreadable there.
struct Damage {
    const char* what;
    std::function<void(const fs::path& file)> make;
};

class DamagedProgressFileTest : public DataFolderFixture, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedProgressFileTest, IsKeptAsideAndAFreshRecordStarts) {
    fs::path file = files.root() / "UserData.vp";
    GetParam().make(file);
    // HasKey only tells that something is at the path; it is true for an empty file and for a
    // folder as well. The assertion proves that the damage is in place before Load meets it.
    ASSERT_TRUE(SaveLoadSystem::HasKey("UserData", ""));

    EXPECT_EQ(SaveLoadSystem::Load<UserData>("UserData", ""), std::nullopt);
    // Exactly one name must remain: the record under its new name, with nothing left at the old
    // one.
    std::vector<std::string> names = RecordFiles(files.root());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].starts_with("UserData.vp.damaged-")) << names[0];
    EXPECT_TRUE(HasLine(log, LogLevel::Error, "save file " + file.string() + " cannot be read (",
                        "); moved aside to " + PathOf(names[0])));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "save file found in " + file.string()));

    // Stays empty for the folder case and for the empty file, and the comparison at the end is
    // then skipped.
    std::string aside = fs::is_regular_file(files.root() / names[0]) ? ReadFile(files.root() / names[0]) : "";
    UserData fresh;
    // Saves the new record at the old path, which has to be free again by now, and must leave the
    // file set aside as it was.
    fresh.FinishCurrentLevel(false);
    EXPECT_EQ(SaveLoadSystem::Load<UserData>("UserData", ""), UserData(1, 0));
    if (!aside.empty()) {
        EXPECT_EQ(ReadFile(files.root() / names[0]), aside);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedProgressFileTest,
    testing::Values(Damage{"text", [](const fs::path& file) { WriteFile(file, "not a progress record"); }},
                    Damage{"truncated", [](const fs::path& file) {
                               // The first 100 bytes end right after the class name, so the
                               // decoder runs out of data at the member count.
                               WriteFile(file, ProgressRecordCodec::Encode(UserData(4, 1)).substr(0, 100));
                           }},
                    Damage{"empty", [](const fs::path& file) { WriteFile(file, ""); }},
                    Damage{"a folder", [](const fs::path& file) { fs::create_directories(file / "inside"); }}),
    [](const testing::TestParamInfo<Damage>& info) {
        // GoogleTest does not allow spaces in the name of a parameterized test, so "a folder"
        // becomes "afolder".
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

TEST_F(SaveLoadSystemTest, TheDamageIsNamedInTheLog) {
    const std::string bytes = "not a progress record";
    WriteFile(files.root() / "UserData.vp", bytes);
    SaveLoadSystem::Load<UserData>("UserData", "");
    // Takes the reason from the decoder itself, so this test does not depend on its wording. The
    // suffix is left empty because the line goes on with a generated file name.
    std::string reason = ProgressRecordCodec::Decode(bytes).error;
    ASSERT_FALSE(reason.empty());
    EXPECT_TRUE(HasLine(log, LogLevel::Error, "save file " + PathOf("UserData.vp") + " cannot be read (" + reason + ")",
                        ""));
}

TEST_F(SaveLoadSystemTest, AFailedWriteKeepsTheOldFileAndTheProgressInMemory) {
    UserData data;
    data.FinishCurrentLevel(false);
    const std::string before = ReadFile(files.root() / "UserData.vp");
    {
        // Its scope ends before the later save, which has to succeed.
        NoFileWrites noWrites;
        data.FinishCurrentLevel(false);
    }
    // The level counts in memory although the file still holds 1, so a failed write does not take
    // a step away from the player.
    EXPECT_EQ(data, UserData(2, 0));
    EXPECT_EQ(ReadFile(files.root() / "UserData.vp"), before);
    // The list also shows that the failed save left no previous copy behind.
    EXPECT_EQ(RecordFiles(files.root()), std::vector<std::string>{"UserData.vp"});  // no temporary left
    EXPECT_TRUE(HasLine(log, LogLevel::Error, "save file " + PathOf("UserData.vp") + " not written: ", ""));

    data.FinishCurrentLevel(true);  // the next change writes everything again
    // The level is 2 although the save of that step failed: each save writes the whole record, not
    // just the counter that changed.
    EXPECT_EQ(SaveLoadSystem::Load<UserData>("UserData", ""), UserData(2, 1));
}

TEST_F(SaveLoadSystemTest, AWriteOntoAFolderFailsAndLeavesTheFolder) {
    // A folder with content stands where the text file belongs. SaveText must report the failure
    // in the log without throwing and without clearing the folder away.
    fs::create_directories(files.root() / "k.txt" / "inside");
    SaveLoadSystem::SaveText("t", "k", "");
    EXPECT_TRUE(fs::is_directory(files.root() / "k.txt" / "inside"));
    EXPECT_TRUE(HasLine(log, LogLevel::Error, "save file " + PathOf("k.txt") + " not written: ", ""));
}

TEST_F(SaveLoadSystemTest, AKilledSaverAlwaysLeavesAWholeRecord) {
    SaveLoadSystem::Save(UserData(), "UserData", "");
    // The level found after the last kill. Each child starts from the stored record, so the level
    // may not fall from one round to the next.
    int reached = 0;
    for (int reports : {1, 2, 5, 40, 300}) {
        // The child reports each value before it starts saving the next one.
        testsupport::KilledChild child = testsupport::RunAndKill(reports, [](const auto& report) {
            UserData data = SaveLoadSystem::Load<UserData>("UserData", "").value();
            for (;;) {
                // Reporting comes before the save, so a reported value is one that was already
                // stored. Starting from 0, five reports are 0 to 4; once 4 is reported its save is
                // complete, and the file must hold at least 4.
                report(data.currentLevelId());
                data.FinishCurrentLevel(false);
            }
        });
        ASSERT_TRUE(child.killedBySignal);
        ASSERT_EQ(child.reports.size(), static_cast<std::size_t>(reports));

        std::optional<UserData> stored = SaveLoadSystem::Load<UserData>("UserData", "");
        ASSERT_TRUE(stored) << "after " << reports << " reports";
        EXPECT_GE(stored->currentLevelId(), child.reports.back());
        EXPECT_GE(stored->currentLevelId(), reached);
        EXPECT_EQ(stored->currentLevelBonusId(), 0);
        reached = stored->currentLevelId();
    }
    // No load in this process may have met a damaged record; the empty prefix and suffix match
    // whatever error line there is.
    EXPECT_FALSE(HasLine(log, LogLevel::Error, "", ""));
}

TEST_F(SaveLoadSystemTest, ClearEmptiesFilesAndSettingsButTheStoreKeepsWorking) {
    fs::path outside = dir.path() / "outside";
    fs::create_directories(outside);
    WriteFile(outside / "theirs.txt", "not ours");
    // Clear meets a link to a folder outside the data folder and must not delete what lies behind
    // it.
    fs::create_directory_symlink(outside, files.root() / "link");
    // Keeps a log file open inside the data folder while Clear runs; that file has to survive.
    LogFile logFile(files.Resolve(engine::Log::FileName));
    SaveLoadSystem::Save(UserData(3, 1), "UserData", "");
    SaveLoadSystem::SaveText("deep", "notes", "a/b");
    WriteFile(files.root() / "stray.bin", "x");
    settings.SetInt("sfx", 0);
    settings.SetString("googleconsent", "granted");

    SaveLoadSystem::Clear();

    EXPECT_EQ(RecordFiles(files.root()), std::vector<std::string>{"log.txt"});
    // The settings file stays in place and only its entries go, because the settings object still
    // has to work afterwards.
    EXPECT_TRUE(fs::exists(files.root() / "settings.db"));
    EXPECT_EQ(ReadFile(outside / "theirs.txt"), "not ours");
    EXPECT_TRUE(log.Contains(LogLevel::Info, files.root().string()));
    EXPECT_FALSE(settings.Has("sfx"));
    EXPECT_FALSE(settings.Has("googleconsent"));
    EXPECT_FALSE(SaveLoadSystem::HasKey("UserData", ""));

    settings.SetInt("music", 1);
    // A second settings object over the same file sees the value, so it was written to disk and
    // not only kept in memory.
    EXPECT_EQ(engine::PlayerSettings(files.Resolve("settings.db")).GetInt("music"), 1);
    UserData().FinishCurrentLevel(false);
    EXPECT_EQ(SaveLoadSystem::Load<UserData>("UserData", ""), UserData(1, 0));
}

TEST_F(SaveLoadSystemTest, EachSaveKeepsThePreviousRecordAndADamagedOneFallsBackToIt) {
    // The three calls save (1, 0), (2, 0) and (2, 1). Each save after the first keeps the record
    // it replaces, so the previous copy ends as (2, 0).
    UserData data;
    data.FinishCurrentLevel(false);
    EXPECT_FALSE(fs::exists(files.root() / "UserData.vp.previous"));  // nothing to keep yet
    data.FinishCurrentLevel(false);
    data.FinishCurrentLevel(true);
    EXPECT_EQ(ProgressRecordCodec::Decode(ReadFile(files.root() / "UserData.vp.previous")).record, UserData(2, 0));

    WriteFile(files.root() / "UserData.vp", "torn");
    // From here on the log holds only what the fallback writes.
    log.Clear();
    EXPECT_EQ(SaveLoadSystem::Load<UserData>("UserData", ""), UserData(2, 0));  // one step lost, not all
    std::vector<std::string> names = RecordFiles(files.root());
    ASSERT_EQ(names.size(), 2u);
    // The checks by index rely on sorted names: "damaged" comes before "previous".
    EXPECT_TRUE(names[0].starts_with("UserData.vp.damaged-")) << names[0];
    EXPECT_EQ(ReadFile(files.root() / names[0]), "torn");
    EXPECT_EQ(names[1], "UserData.vp.previous");
    EXPECT_TRUE(HasLine(log, LogLevel::Error, "save file " + PathOf("UserData.vp") + " cannot be read (", ""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "save file " + PathOf("UserData.vp") + " falls back to the previous record " +
                                                    PathOf("UserData.vp.previous") + ": the last step before it is lost"));

    // A run that ended before its next save left only the previous record.
    EXPECT_EQ(SaveLoadSystem::Load<UserData>("UserData", ""), UserData(2, 0));
}

// A link out of the folder in the record's place once made every save throw, so no level could finish.
TEST_F(SaveLoadSystemTest, ARecordThatLeadsOutOfTheFolderIsNeverWrittenAndPlayGoesOn) {
    fs::path outside = dir.path() / "outside.vp";
    WriteFile(outside, "theirs");
    fs::create_symlink(outside, files.root() / "UserData.vp");
    // The counter belongs to the whole process and other tests may have raised it, so only the
    // difference is checked. It is read before Load, which shows that the refused load does not
    // count as a storage failure.
    const int failuresBefore = engine::StorageHealth::Process().failures();

    EXPECT_EQ(SaveLoadSystem::Load<UserData>("UserData", ""), std::nullopt);
    UserData data;
    // The failed save is logged and counted instead of thrown, and the level still goes up in
    // memory.
    EXPECT_NO_THROW(data.FinishCurrentLevel(false));
    EXPECT_EQ(data, UserData(1, 0));
    EXPECT_EQ(ReadFile(outside), "theirs");
    EXPECT_EQ(engine::StorageHealth::Process().failures(), failuresBefore + 1);
    EXPECT_TRUE(HasLine(log, LogLevel::Error, "save file " + PathOf("UserData.vp") + " not written: ", ""));
}

// SIGKILLs at random moments of a writer of the progress record, inline and on the writer's
// thread: the record is never torn, never behind the last save that was reported done, and its
// previous copy is at most one step behind it, so losing the record too costs one step at most.
TEST_F(SaveLoadSystemTest, KillsAtRandomMomentsNeverTearTheRecordNorLoseMoreThanOneStep) {
    SaveLoadSystem::Save(UserData(), "UserData", "");
    // A fixed seed repeats the same report counts in each run; the exact moment at which a kill
    // lands still varies.
    std::mt19937 random(24);
    const std::pair<engine::DurableWriter::Mode, int> runs[] = {{engine::DurableWriter::Mode::Inline, 200},
                                                                {engine::DurableWriter::Mode::Thread, 100}};
    for (const auto& [mode, kills] : runs) {
        for (int kill = 0; kill < kills; ++kill) {
            // Between 1 and 6. At least one report means that a save over the starting record has
            // finished, so the previous copy exists when it is read below.
            const int reports = 1 + static_cast<int>(random() % 6);
            testsupport::KilledChild child = testsupport::RunAndKill(reports, [&, mode = mode](const auto& report) {
                // Chooses the writer mode inside the child, so that the saves under test run
                // there.
                SaveLoadSystem::SetDataFolder(&files, mode);
                UserData data = SaveLoadSystem::Load<UserData>("UserData", "").value();
                for (;;) {
                    data.FinishCurrentLevel(false);
                    // In thread mode a save may still be under way when FinishCurrentLevel
                    // returns. Flushing before the report makes a reported level one that is
                    // already stored, which the check against last depends on.
                    SaveLoadSystem::Flush();
                    report(data.currentLevelId());
                }
            });
            ASSERT_TRUE(child.killedBySignal);
            const int last = child.reports.back();

            // Decodes the file directly. Load would move a torn record aside and return the
            // previous copy, which would hide the very fault this test looks for.
            DecodeResult<UserData> stored = ProgressRecordCodec::Decode(files.ReadAll("UserData.vp"));
            ASSERT_TRUE(stored.record) << "torn record after kill " << kill << ": " << stored.error;
            const int reached = stored.record->currentLevelId();
            EXPECT_GE(reached, last);  // the child may have saved a few more before the kill landed
            DecodeResult<UserData> previous = ProgressRecordCodec::Decode(files.ReadAll("UserData.vp.previous"));
            ASSERT_TRUE(previous.record) << "torn previous record after kill " << kill << ": " << previous.error;
            // If the record holds level 8, the previous copy must hold at least 7, wherever
            // between the two files the kill fell.
            EXPECT_GE(previous.record->currentLevelId(), reached - 1);

            // A save cut short can leave its temporary file behind. Removing it here keeps the
            // rounds apart and lets the final list name just two files.
            files.RemoveStaleTemporaries();
            if (kill % 10 == 0) {  // the record lost as well: at most one step goes
                WriteFile(files.root() / "UserData.vp", "damaged");
                std::optional<UserData> fallback = SaveLoadSystem::Load<UserData>("UserData", "");
                ASSERT_TRUE(fallback);
                // The record was at least last and its previous copy at most one behind it, so the
                // fallback is no lower than last - 1.
                EXPECT_GE(fallback->currentLevelId(), last - 1);
                // Puts a whole record back in place, so the next child starts from it instead of
                // from the fallback.
                SaveLoadSystem::Save(*fallback, "UserData", "");
                // Removes the copies set aside by this step, which would otherwise add up and fail
                // the final list.
                for (const std::string& name : RecordFiles(files.root()))
                    if (name.find(".damaged-") != std::string::npos) fs::remove(files.root() / name);
            }
        }
    }
    EXPECT_EQ(RecordFiles(files.root()), (std::vector<std::string>{"UserData.vp", "UserData.vp.previous"}));
}

// Needs no fixture, since a fixture would set a data folder. Even a plain question such as HasKey
// must throw here; answering false would look like a missing save.
TEST(SaveLoadSystemWithoutAFolderTest, SaysSo) {
    SaveLoadSystem::SetDataFolder(nullptr);
    EXPECT_THROW(SaveLoadSystem::HasKey("UserData", ""), engine::FileError);
}

}  // namespace
}  // namespace gameflowtest
