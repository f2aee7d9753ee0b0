/*
 * Tests the log's three outputs: LogCapture objects, stderr and a file. Nearly every test holds a
 * capture, which records level and text apart and by default keeps the lines off stderr. File
 * tests work in a temporary folder and close the log file before reading it back, so that
 * everything written is there. Stderr and the file get the level as a prefix in front of the
 * unchanged text.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "LogLinePrinter.h"
#include "TempDir.h"

namespace engine {

namespace {

// Binary mode, so line ends are compared as they were written.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Turns a level held as data into the matching call, so the tests can loop over sampleLines.
void LogAt(LogLevel level, std::string_view text) {
    switch (level) {
        case LogLevel::Info: Log::Info(text); break;
        case LogLevel::Warning: Log::Warning(text); break;
        case LogLevel::Error: Log::Error(text); break;
    }
}

// Texts that careless formatting would change: one that looks like a prefix, an empty one, one
// with outer spaces and one beyond ASCII.
const std::vector<LogLine> sampleLines = {
    {LogLevel::Info, "Level 3 loaded"},
    {LogLevel::Warning, "[error] looks like a prefix but is text"},
    {LogLevel::Error, ""},
    {LogLevel::Info, "  spaces kept  "},
    {LogLevel::Error, "Ünïcode ✓"},
};

TEST(LogTest, CaptureRecordsExactTextAndLevel) {
    LogCapture capture;
    for (const LogLine& line : sampleLines) LogAt(line.level, line.text);
    EXPECT_EQ(capture.lines(), sampleLines);
}

TEST(LogTest, StderrGetsPrefixedLinesUnlessTheCaptureIsQuiet) {
    testing::internal::CaptureStderr();
    {
        // false lets the lines through to stderr while they are still recorded.
        LogCapture loud(false);
        Log::Info("a");
        Log::Warning("b");
        Log::Error("c");
        EXPECT_EQ(loud.lines().size(), 3u);
    }
    {
        LogCapture quiet;
        Log::Error("not on stderr");
    }
    // The quiet capture's line must be missing here; the others have their prefixes.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] a\n[warning] b\n[error] c\n");
}

TEST(LogTest, FileGetsTheSameLinesAppendedToEarlierOnes) {
    testsupport::TempDir dir;
    std::filesystem::path file = dir.path() / Log::FileName;
    // The temporary stream closes at the end of this statement, so the line is on disk before the
    // log opens the file.
    std::ofstream(file) << "[info] earlier session\n";

    LogCapture capture;
    Log::SetFile(file);
    for (const LogLine& line : sampleLines) LogAt(line.level, line.text);
    Log::CloseFile();
    // Must not reach the file, which was closed just before; the capture still takes it.
    Log::Info("after closing");

    EXPECT_EQ(ReadFile(file),
              "[info] earlier session\n"
              "[info] Level 3 loaded\n"
              "[warning] [error] looks like a prefix but is text\n"
              "[error] \n"
              "[info]   spaces kept  \n"
              "[error] Ünïcode ✓\n");
}

TEST(LogTest, SetFileNamesAFileItCannotOpen) {
    testsupport::TempDir dir;
    // The folder does not exist, so opening must fail, and the error must name the path for
    // whoever reads it.
    std::filesystem::path file = dir.path() / "missing-folder" / Log::FileName;
    try {
        Log::SetFile(file);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}

TEST(LogTest, TheLogFileRotatesAtItsCapKeepingOnePreviousFile) {
    testsupport::TempDir dir;
    std::filesystem::path file = dir.path() / Log::FileName;
    const std::string text(999, 'x');  // "[info] " and the line end make it 1007 bytes
    // Whole lines that fit below the cap, rounded down.
    const int linesPerFile = static_cast<int>(Log::MaxFileBytes / (text.size() + 8));
    LogCapture capture;
    Log::SetFile(file);
    // Fills the file twice and starts a third: the first rotation makes ".1", the second replaces
    // it, and 3 lines remain in the current file.
    for (int i = 0; i < 2 * linesPerFile + 3; ++i) Log::Info(text);
    Log::CloseFile();
    EXPECT_EQ(std::filesystem::file_size(file), 3 * (text.size() + 8));
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".1"), linesPerFile * (text.size() + 8));
    // The oldest file is dropped, not moved on to a second number.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".2"));
}

TEST(LogTest, InnermostCaptureRecords) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Info("inner");
        EXPECT_TRUE(inner.Contains(LogLevel::Info, "inner"));
    }
    Log::Info("outer");
    // The inner line is missing: captures nest, and while the inner one lives the outer records
    // nothing. It takes over again when the inner one ends.
    EXPECT_EQ(outer.lines(), (std::vector<LogLine>{{LogLevel::Info, "outer"}}));
}

TEST(LogTest, ContainsNeedsTheSameLevelAndTheWholeText) {
    LogCapture capture;
    Log::Warning("Save file moved aside");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Save file moved aside"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "Save file moved aside"));
    // A leading part of the text is not enough.
    EXPECT_FALSE(capture.Contains(LogLevel::Warning, "Save file"));
    capture.Clear();
    EXPECT_FALSE(capture.Contains(LogLevel::Warning, "Save file moved aside"));
    EXPECT_TRUE(capture.lines().empty());
}

TEST(LogTest, LinesFromManyThreadsStayWholeAndInOrderPerThread) {
    constexpr int threadCount = 8;
    constexpr int linesPerThread = 300;
    testsupport::TempDir dir;
    std::filesystem::path file = dir.path() / Log::FileName;
    LogCapture capture;
    Log::SetFile(file);
    {
        // The threads join when this block ends, so no line can still be on its way when the file
        // is closed.
        std::vector<std::jthread> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads.emplace_back([t] {
                for (int i = 0; i < linesPerThread; ++i) Log::Info(std::to_string(t) + " " + std::to_string(i));
            });
        }
    }
    Log::CloseFile();

    std::vector<int> next(threadCount, 0);
    for (const LogLine& line : capture.lines()) {
        int t = -1, i = -1;
        // Two lines mixed together would fail to parse as exactly two numbers, or give a number
        // that is not due.
        ASSERT_EQ(std::sscanf(line.text.c_str(), "%d %d", &t, &i), 2) << line.text;
        // Each thread's numbers must run 0, 1, 2 and so on; a lost, repeated or swapped line
        // breaks the count.
        ASSERT_EQ(i, next[t]++) << "thread " << t;
    }
    EXPECT_EQ(next, std::vector<int>(threadCount, linesPerThread));

    std::istringstream fileLines(ReadFile(file));
    std::string fileLine;
    int count = 0;
    while (std::getline(fileLines, fileLine)) {
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(fileLine.c_str(), "[info] %d %d", &t, &i), 2) << fileLine;
        ++count;
    }
    // 8 · 300 = 2400 lines, each with its prefix intact.
    EXPECT_EQ(count, threadCount * linesPerThread);
}

}  // namespace
}  // namespace engine
