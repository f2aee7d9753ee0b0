/*
 * Runs the save command in-process on a file in a temporary folder and checks three things: the
 * exit code, the two output streams and what is left on disk. RunTool collects the first two into
 * an Outcome, and the tests read the folder themselves. The fixture only names the file, so each
 * test decides what stands at that path beforehand. The expected codes are 0 for success, 1 for a
 * file that cannot be read or written and 2 for bad arguments.
 */
#include "tools/SaveCommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "game/flow/UserData.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// The arguments begin with the word "save" itself, followed by the action, the file and the
// values.
Outcome RunTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    int code = RunSaveCommand(args, out, err);
    return {code, out.str(), err.str()};
}

// Binary mode matters because the result is compared byte for byte with the encoded record; text
// mode may change line ends on some platforms.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

class SaveCommandTest : public testing::Test {
protected:
    testsupport::TempDir dir;
    std::string file = (dir.path() / "UserData.vp").string();
};

TEST_F(SaveCommandTest, WritesARecordAndShowsIt) {
    // Something already stands at the path, so the write has to replace it completely; leftover
    // bytes would break the comparison with Encode.
    std::ofstream(file) << "an older file";
    Outcome written = RunTool({"save", "write", file, "12", "3"});
    EXPECT_EQ(written.code, 0) << written.err;
    EXPECT_EQ(ReadFile(file), ProgressRecordCodec::Encode(UserData(12, 3)));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);  // no temporary left

    Outcome shown = RunTool({"save", "show", file});
    EXPECT_EQ(shown.code, 0) << shown.err;
    EXPECT_EQ(shown.out, "currentLevelId=12 currentLevelBonusId=3\n");
    EXPECT_EQ(shown.err, "");
}

TEST_F(SaveCommandTest, BadArgumentsPrintTheUsageAndWriteNothing) {
    // Too few, too many and misspelled words, then numbers that must be refused: letters, a
    // trailing letter, a negative, an empty text, and 2147483648, which is one more than a 32-bit
    // int can hold.
    const std::vector<std::string> cases[] = {
        {},
        {"save"},
        {"load", "show", file},
        {"save", "erase", file},
        {"save", "show"},
        {"save", "show", file, "extra"},
        {"save", "write", file, "1"},
        {"save", "write", file, "x", "0"},
        {"save", "write", file, "1", "2x"},
        {"save", "write", file, "-1", "0"},
        {"save", "write", file, "2147483648", "0"},
        {"save", "write", file, "", "0"},
    };
    for (const auto& args : cases) {
        Outcome outcome = RunTool(args);
        // Calling back() on an empty vector is undefined, so the case without arguments gets a
        // label of its own.
        std::string shown = args.empty() ? "(none)" : args.back();
        EXPECT_EQ(outcome.code, 2) << shown;
        EXPECT_NE(outcome.err.find("usage: pullpour-tool save show FILE"), std::string::npos) << shown;
        EXPECT_EQ(outcome.out, "");
    }
    // The folder starts empty, so one file made by any of the refused writes would show here.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(SaveCommandTest, MissingOrDamagedFilesAreReportedWithTheirPath) {
    std::ofstream(dir.path() / "damaged.vp") << "not a record";
    struct Case {
        std::string file;
        const char* reason;
    };
    // The search is case-sensitive, so the two missing-file cases expect different wordings: "No"
    // for a missing file, "no" for a missing folder. The damaged text is already wrong at its
    // first byte, hence byte 0.
    const Case cases[] = {
        {file, "No such file"},
        {(dir.path() / "no-folder" / "UserData.vp").string(), "no such file"},
        {(dir.path() / "damaged.vp").string(), "is not a whole progress record (at byte 0"},
    };
    for (const Case& c : cases) {
        Outcome outcome = RunTool({"save", "show", c.file});
        EXPECT_EQ(outcome.code, 1) << c.file;
        EXPECT_NE(outcome.err.find(c.file), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
    // Showing a file must not create the folder it was looked for in.
    EXPECT_FALSE(fs::exists(dir.path() / "no-folder"));
}

TEST_F(SaveCommandTest, AWriteThatFailsSaysWhyAndKeepsWhatWasThere) {
    // Makes a folder with something in it at the very path of the save file, so that the record
    // cannot be put there.
    fs::create_directories(fs::path(file) / "inside");
    Outcome outcome = RunTool({"save", "write", file, "1", "0"});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_NE(outcome.err.find(file), std::string::npos) << outcome.err;
    EXPECT_TRUE(fs::is_directory(fs::path(file) / "inside"));
}

}  // namespace
