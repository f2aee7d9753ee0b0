/*
 * Changes real files in a temporary folder and checks which paths a poll reports. The fixture
 * watches one folder; tests then write, rename or remove files and poll, and a poll hands over the
 * changes made since the one before.
 */
#include "platform/watch/FileWatcher.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The stream closes within the statement, so a poll on the next line sees a finished write.
void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

class FileWatcherTest : public testing::Test {
protected:
    FileWatcherTest() {
        fs::create_directories(dir.path() / "levels");
        // Made before watching starts, so its creation does not count as a change.
        fs::create_directories(dir.path() / "levels" / "old");
        watcher.Watch(dir.path() / "levels");
    }

    // Polls report absolute, normalised paths, and the tests compare them exactly.
    fs::path Level(const std::string& name) const { return fs::absolute(dir.path() / "levels" / name).lexically_normal(); }

    testsupport::TempDir dir;
    FileWatcher watcher;
};

TEST_F(FileWatcherTest, NothingChangedGivesNothingAtOnce) { EXPECT_TRUE(watcher.Poll().empty()); }

TEST_F(FileWatcherTest, AWrittenFileIsReportedOnceUntilItChangesAgain) {
    WriteFile(dir.path() / "levels" / "level_01.json", "{}");
    EXPECT_EQ(watcher.Poll(), std::vector<fs::path>{Level("level_01.json")});
    EXPECT_TRUE(watcher.Poll().empty());
    WriteFile(dir.path() / "levels" / "level_01.json", "{\"name\": \"L\"}");
    EXPECT_EQ(watcher.Poll(), std::vector<fs::path>{Level("level_01.json")});
}

// Paths come in the order of their first change: level_03.json, touched three times, before
// level_02.json, which appears under its new name alone because the old one lay outside the
// folder.
TEST_F(FileWatcherTest, SavesByRenameAndRemovalsAreReportedEachFileOnce) {
    WriteFile(dir.path() / "level_02.tmp", "{}");
    WriteFile(dir.path() / "levels" / "level_03.json", "{}");
    WriteFile(dir.path() / "levels" / "level_03.json", "{}");
    fs::rename(dir.path() / "level_02.tmp", dir.path() / "levels" / "level_02.json");  // how editors often save
    fs::remove(dir.path() / "levels" / "level_03.json");
    EXPECT_EQ(watcher.Poll(), (std::vector<fs::path>{Level("level_03.json"), Level("level_02.json")}));
}

TEST_F(FileWatcherTest, FilesOutsideTheWatchedFoldersAreNotReported) {
    WriteFile(dir.path() / "unrelated.json", "{}");
    WriteFile(dir.path() / "levels" / "old" / "level_00.json", "{}");  // a subfolder is a folder of its own
    fs::create_directories(dir.path() / "levels" / "new");
    EXPECT_TRUE(watcher.Poll().empty());
}

TEST_F(FileWatcherTest, WatchingTwiceReportsOnceAndAMissingFolderIsNamed) {
    // Another spelling of the folder that is already watched.
    watcher.Watch(dir.path() / "levels" / ".." / "levels");
    EXPECT_TRUE(watcher.Watching(dir.path() / "levels"));
    WriteFile(dir.path() / "levels" / "level_01.json", "{}");
    EXPECT_EQ(watcher.Poll().size(), 1u);
    try {
        watcher.Watch(dir.path() / "missing");
        FAIL() << "a missing folder was watched";
    } catch (const WatchError& e) {
        EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace engine
