/*
 * Sends events through EventLogFile into a temporary folder and reads the file back as lines, one
 * JSON object to a call. It covers appending to an existing file, a path that cannot be opened for
 * a while, and the size cap at which the file is moved aside.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/core/Log.h"
#include "platform/sdk/EventLogFile.h"
#include "platform/sdk/EventRecords.h"

namespace {

// A file that cannot be opened gives an empty list, as the first getline fails.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(EventLogFileTest, EveryCallIsOneLineAppendedAfterEarlierRuns) {
    testsupport::TempDir dir;
    engine::Files files(dir.path());
    {
        // The block ends this log's life, so the next one meets an existing file and has to append
        // to it.
        engine::EventLogFile first(files);
        first.LogEvent("level_opened_000");
    }
    engine::EventLogFile events(files);
    events.LogEvent("ads_inter_fail", "errormsg", "no \"fill\"");
    events.LogEvent("level", "index", -4);
    events.SetUserProperty("days_played", "3");
    events.SendEvent("af_level_achieved", {{"af_level", "12"}});
    // The log is still alive while the file is read, so a line must reach the file during its call
    // and not at destruction. The keys are in alphabetical order because nlohmann::json sorts
    // them.
    EXPECT_EQ(Lines(files.Resolve(engine::EventLogFile::FileName)),
              (std::vector<std::string>{
                  R"({"name":"level_opened_000","params":[],"service":"analytics"})",
                  R"({"name":"ads_inter_fail","params":[["errormsg","no \"fill\""]],"service":"analytics"})",
                  R"({"name":"level","params":[["index",-4]],"service":"analytics"})",
                  R"({"service":"analytics","user_property":"days_played","value":"3"})",
                  R"({"name":"af_level_achieved","params":[["af_level","12"]],"service":"attribution"})",
              }));
}

// Events are fire-and-forget: a file that cannot be written never stops the game.
TEST(EventLogFileTest, EventsAreDroppedWhileTheFileCannotBeOpenedAndWrittenOnceItCan) {
    testsupport::TempDir dir;
    engine::Files files(dir.path());
    const std::filesystem::path file = files.Resolve(engine::EventLogFile::FileName);
    // Opening a directory for writing fails even for a privileged user, which a change of file
    // permissions would not ensure.
    std::filesystem::create_directory(file);  // a folder in the file's place
    engine::LogCapture log;
    engine::EventLogFile events(files);
    events.LogEvent("dropped_1");
    events.LogEvent("dropped_2");
    // Two events were dropped but one error is expected: the failure is logged once, not for each
    // event.
    EXPECT_EQ(log.lines(), (std::vector<engine::LogLine>{
                               {engine::LogLevel::Error, "events are not written to " + file.string() + ": cannot open the file (Is a directory)"}}));
    std::filesystem::remove(file);
    events.LogEvent("kept");
    // The dropped events are not held back and written later; the file starts with the first event
    // after the path is free.
    EXPECT_EQ(Lines(file), (std::vector<std::string>{R"({"name":"kept","params":[],"service":"analytics"})"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "events are written to " + file.string() + " again"));
}

TEST(EventLogFileTest, PastItsCapTheFileBecomesThePreviousOneAndAFreshOneStarts) {
    testsupport::TempDir dir;
    engine::Files files(dir.path());
    const std::filesystem::path file = files.Resolve(engine::EventLogFile::FileName);
    const std::string name(1000, 'n');
    // The extra byte is the line break after the JSON text.
    const std::size_t lineBytes = engine::EventRecords::AnalyticsEvent(name, nlohmann::json::array()).dump().size() + 1;
    // Integer division leaves the number of whole lines that fit under the cap.
    const std::size_t perFile = engine::EventLogFile::MaxBytes / lineBytes;
    {
        engine::EventLogFile events(files);
        // Enough to go past the cap twice. If three lines fitted, seven events would be written: 1
        // to 3 fill the file, 4 to 6 the next one, and 7 starts a third. The previous file then
        // holds 4 to 6, and 1 to 3 are gone.
        for (std::size_t i = 0; i < 2 * perFile + 1; ++i) events.LogEvent(name);
    }
    EXPECT_EQ(Lines(file).size(), 1u);
    EXPECT_EQ(Lines(engine::RotatingFile::PreviousOf(file)).size(), perFile);
    EXPECT_LE(std::filesystem::file_size(engine::RotatingFile::PreviousOf(file)), engine::EventLogFile::MaxBytes);
}

}  // namespace
