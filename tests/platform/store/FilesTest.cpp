/*
 * Exercises the file store on real temporary folders: which paths it accepts, how it replaces,
 * moves and removes files, and where its default folder lies. The write tests rest on one rule: a
 * file holds either its old bytes or the new ones in full, and a write that fails cleans up its
 * temporary. Failures are provoked by real means, such as a size limit, a folder in the way or a
 * killed child process. Limits, signal handlers and environment variables belong to the whole
 * process, so scope guards put them back.
 */
#include "platform/store/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "KilledChild.h"
#include "TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Lists each entry whatever its name, so leftover temporaries show up. Sorted because directory
// iteration has no fixed order.
std::vector<std::string> FolderListing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool MessageHas(const std::exception& error, const std::string& part) {
    return std::string(error.what()).find(part) != std::string::npos;
}

class FilesTest : public testing::Test {
protected:
    testsupport::TempDir dir;
    testsupport::TempDir outside;
    // The folder "data" does not exist beforehand; constructing the store creates it.
    Files files{dir.path() / "data"};
};

TEST_F(FilesTest, CreatesItsFolder) {
    EXPECT_TRUE(fs::is_directory(dir.path() / "data"));
    EXPECT_EQ(files.root(), dir.path() / "data");
}

TEST_F(FilesTest, RefusesPathsThatLeaveTheFolder) {
    fs::create_directory(files.root() / "a");
    fs::create_directory_symlink(outside.path(), files.root() / "outside-link");
    // Both "a/.." and the empty path lead back to the root itself, which is refused like a path
    // above it. The link is refused on its own as well as with a file behind it.
    const char* refused[] = {"", "../x", "/etc/passwd", "a/../../x", "a/..", "outside-link", "outside-link/x"};
    for (const char* path : refused) {
        try {
            files.Resolve(path);
            ADD_FAILURE() << "accepted " << path;
        } catch (const FileError& error) {
            // An empty path would be found in any message, so the root's path is looked for
            // instead.
            EXPECT_TRUE(MessageHas(error, *path ? path : files.root().string())) << error.what();
        }
    }
}

TEST_F(FilesTest, AcceptsPathsInsideTheFolder) {
    fs::create_directories(files.root() / "levels");
    fs::create_directory_symlink(files.root() / "levels", files.root() / "inside-link");
    struct Case {
        const char* relative;
        fs::path expected;
    };
    // The results keep the name of the link rather than its target, while a leading "./" is
    // dropped.
    const Case cases[] = {
        {"a/b.txt", files.root() / "a" / "b.txt"},
        {"./c.txt", files.root() / "c.txt"},
        {"inside-link/d.txt", files.root() / "inside-link" / "d.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(files.Resolve(c.relative), c.expected) << c.relative;
}

TEST_F(FilesTest, WritingThroughASymlinkToOutsideLeavesOutsideUntouched) {
    fs::create_directory_symlink(outside.path(), files.root() / "outside-link");
    EXPECT_THROW(files.WriteAtomic("outside-link/save.json", "{}"), FileError);
    // Not even a temporary may have been created behind the link.
    EXPECT_TRUE(fs::is_empty(outside.path()));
}

TEST_F(FilesTest, WriteAtomicReplacesTheFileAndLeavesNoTemporary) {
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 6 + 1 + 4 + 1 = 12 bytes.
    const std::string bytes("binary\0data\n", 12);
    files.WriteAtomic("saves/progress.json", "old");
    files.WriteAtomic("saves/progress.json", bytes);
    EXPECT_EQ(files.ReadAll("saves/progress.json"), bytes);
    EXPECT_EQ(FolderListing(files.root() / "saves"), std::vector<std::string>{"progress.json"});
}

TEST_F(FilesTest, ReadAllOfAMissingFileNamesItAndTheReason) {
    try {
        files.ReadAll("missing.json");
        FAIL() << "expected an error";
    } catch (const FileError& error) {
        EXPECT_TRUE(MessageHas(error, (files.root() / "missing.json").string())) << error.what();
        EXPECT_TRUE(MessageHas(error, "No such file or directory")) << error.what();
    }
}

// Restores the file size limit and the signal it raises when the scope ends.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        // Lowers only the soft limit; the hard one stays, so the destructor may raise the soft
        // limit again.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // the store can report.
        savedHandler_ = signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, savedHandler_);
    }

private:
    rlimit saved_{};
    sighandler_t savedHandler_;
};

TEST_F(FilesTest, AFailedWriteKeepsTheOldFileAndRemovesTheTemporary) {
    files.WriteAtomic("save.json", "old");
    try {
        // Lives inside the try block, so the limit is lifted before the handler and the checks
        // below run. The write of 1 << 20 = 1048576 bytes is far above 4096.
        FileSizeLimit limit(4096);
        files.WriteAtomic("save.json", std::string(1 << 20, 'x'));
        FAIL() << "expected an error";
    } catch (const FileError& error) {
        EXPECT_TRUE(MessageHas(error, (files.root() / "save.json").string())) << error.what();
        EXPECT_TRUE(MessageHas(error, "File too large")) << error.what();
    }
    EXPECT_EQ(files.ReadAll("save.json"), "old");
    EXPECT_EQ(FolderListing(files.root()), std::vector<std::string>{"save.json"});
}

TEST_F(FilesTest, AFailedRenameKeepsWhatWasThereAndRemovesTheTemporary) {
    files.WriteAtomic("taken/inside.txt", "kept");
    // A file cannot be renamed over a folder, so this write fails only at its last step, when the
    // temporary already exists.
    EXPECT_THROW(files.WriteAtomic("taken", "new"), FileError);
    EXPECT_EQ(files.ReadAll("taken/inside.txt"), "kept");
    EXPECT_EQ(FolderListing(files.root()), std::vector<std::string>{"taken"});
}

TEST_F(FilesTest, AWriterKilledAtAnyPointLeavesAWholeFile) {
    const std::string old = "old progress";
    // Each payload is 4 << 20 = 4194304 bytes of one letter, long enough to give a kill time to
    // land inside a write, and easy to tell from the other.
    const std::string payloads[] = {std::string(4 << 20, 'a'), std::string(4 << 20, 'b')};
    files.WriteAtomic("save.json", old);
    for (int round = 0; round < 5; ++round) {
        // Killed just after it starts its (round + 1)th write.
        testsupport::KilledChild child = testsupport::RunAndKill(round + 1, [&](const auto& report) {
            for (int i = 0;; ++i) {
                // Reported before the write, so the kill that follows the last awaited report
                // falls in or near that write. The loop has no end of its own.
                report(i);
                files.WriteAtomic("save.json", payloads[i % 2]);
            }
        });
        ASSERT_TRUE(child.killedBySignal);
        ASSERT_EQ(child.reports.size(), static_cast<std::size_t>(round + 1));

        std::string content = files.ReadAll("save.json");
        // Any of the three is valid, since a kill may come before the first replacement or after
        // several.
        EXPECT_TRUE(content == old || content == payloads[0] || content == payloads[1])
            << "torn file of " << content.size() << " bytes in round " << round;
    }
    files.WriteAtomic("save.json", "after the crashes");
    EXPECT_EQ(files.ReadAll("save.json"), "after the crashes");
}

TEST_F(FilesTest, TemporariesOfWritesCutShortAreRemovedAndNothingElse) {
    // Near misses of the temporary pattern: the stale names below have exactly six characters
    // after ".tmp-", while these have one, seven or no such ending. A folder stays even if its
    // name fits.
    const std::vector<std::string> kept = {"UserData.vp", "UserData.vp.previous", "notes.tmp-1", "a.tmp-abcdefg"};
    for (const std::string& name : kept) files.WriteAtomic(name, "keep");
    for (const char* stale : {"UserData.vp.tmp-Ab12Cd", "UserData.vp.previous.tmp-zzzzzz"}) files.WriteAtomic(stale, "half");
    fs::create_directory(files.root() / "folder.tmp-XXXXXX");
    EXPECT_EQ(files.RemoveStaleTemporaries(), 2);
    for (const std::string& name : kept) EXPECT_TRUE(files.Exists(name)) << name;
    EXPECT_FALSE(files.Exists("UserData.vp.tmp-Ab12Cd"));
    EXPECT_TRUE(files.Exists("folder.tmp-XXXXXX"));
    EXPECT_EQ(files.RemoveStaleTemporaries(), 0);
}

TEST_F(FilesTest, ReadAllRefusesWhatIsNoRegularFile) {
    // Opening a FIFO in the ordinary way waits for a writer, and none exists here, so the refusal
    // must also come without blocking.
    ASSERT_EQ(mkfifo((files.root() / "UserData.vp").c_str(), 0600), 0);
    try {
        files.ReadAll("UserData.vp");
        ADD_FAILURE() << "read a FIFO";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot read " + files.Resolve("UserData.vp").string() + ": it is not a regular file");
    }
}

TEST_F(FilesTest, MoveAsideKeepsEveryDamagedCopy) {
    // Eight digits, six digits and, where needed, a counter. Three moves in quick succession can
    // share the same stamp, so the counter is what keeps the names apart.
    const std::regex aside(R"(saves/save\.json\.damaged-\d{8}-\d{6}(-\d+)?)");
    std::set<std::string> names;
    for (int i = 0; i < 3; ++i) {
        files.WriteAtomic("saves/save.json", "damaged " + std::to_string(i));
        std::string moved = files.MoveAside("saves/save.json");
        EXPECT_TRUE(std::regex_match(moved, aside)) << moved;
        EXPECT_EQ(files.ReadAll(moved), "damaged " + std::to_string(i));
        EXPECT_FALSE(files.Exists("saves/save.json"));
        names.insert(moved);
    }
    EXPECT_EQ(names.size(), 3u);
    // The last copy has already been moved, so nothing is left under this name.
    EXPECT_THROW(files.MoveAside("saves/save.json"), FileError);
}

TEST_F(FilesTest, RenameNeverReplacesAFile) {
    files.WriteAtomic("a.txt", "a");
    files.WriteAtomic("b.txt", "b");
    // A plain POSIX rename would silently replace the target, so the refusal has to come from the
    // store.
    EXPECT_THROW(files.Rename("a.txt", "b.txt"), FileError);
    EXPECT_EQ(files.ReadAll("b.txt"), "b");
    files.Rename("a.txt", "c.txt");
    EXPECT_EQ(files.ReadAll("c.txt"), "a");
    EXPECT_FALSE(files.Exists("a.txt"));
}

TEST_F(FilesTest, RemoveSaysWhetherSomethingWasThere) {
    files.WriteAtomic("a.txt", "a");
    EXPECT_TRUE(files.Remove("a.txt"));
    EXPECT_FALSE(files.Exists("a.txt"));
    EXPECT_FALSE(files.Remove("a.txt"));
}

// Sets or unsets one environment variable for the scope.
class ScopedEnv {
public:
    // A null value unsets the variable. The old value is copied, because the pointer from getenv
    // may not survive setenv; the name is kept only as a pointer and must outlive the scope.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (saved_) setenv(name_, saved_->c_str(), 1);
        else unsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(FilesDefaultDataFolderTest, FollowsTheBaseDirectoryRules) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    // An absolute data home wins, even without HOME; a missing or relative one falls back to
    // .local/share under HOME.
    const Case cases[] = {
        {"/xdg/data", "/home/player", "/xdg/data/pullpour"},
        {nullptr, "/home/player", "/home/player/.local/share/pullpour"},
        {"", "/home/player", "/home/player/.local/share/pullpour"},
        {"relative/data", "/home/player", "/home/player/.local/share/pullpour"},
        {"/xdg/data", nullptr, "/xdg/data/pullpour"},
    };
    for (const Case& c : cases) {
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Files::DefaultDataFolder(), fs::path(c.expected)) << (c.dataHome ? c.dataHome : "(unset)");
    }
}

TEST(FilesDefaultDataFolderTest, NeedsHomeOrDataHome) {
    // With neither variable set there is no folder to derive, and the call throws instead of
    // picking one.
    ScopedEnv dataHome("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    EXPECT_THROW(Files::DefaultDataFolder(), FileError);
}

}  // namespace
}  // namespace engine
