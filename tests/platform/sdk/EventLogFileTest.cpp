#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/sdk/EventLogFile.h"

namespace {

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
        engine::EventLogFile first(files);
        first.LogEvent("level_opened_000");
    }
    engine::EventLogFile events(files);
    events.LogEvent("ads_inter_fail", "errormsg", "no \"fill\"");
    events.LogEvent("level", "index", -4);
    events.SetUserProperty("days_played", "3");
    events.SendEvent("af_level_achieved", {{"af_level", "12"}});
    EXPECT_EQ(Lines(files.Resolve(engine::EventLogFile::FileName)),
              (std::vector<std::string>{
                  R"({"name":"level_opened_000","params":[],"service":"analytics"})",
                  R"({"name":"ads_inter_fail","params":[["errormsg","no \"fill\""]],"service":"analytics"})",
                  R"({"name":"level","params":[["index",-4]],"service":"analytics"})",
                  R"({"service":"analytics","user_property":"days_played","value":"3"})",
                  R"({"name":"af_level_achieved","params":[["af_level","12"]],"service":"attribution"})",
              }));
}

TEST(EventLogFileTest, AFolderThatCannotHoldTheFileIsRefusedWithItsPath) {
    testsupport::TempDir dir;
    engine::Files files(dir.path());
    std::filesystem::create_directory(files.Resolve(engine::EventLogFile::FileName));  // a folder in the file's place
    try {
        engine::EventLogFile events(files);
        ADD_FAILURE() << "opened";
    } catch (const engine::FileError& e) {
        EXPECT_EQ(std::string(e.what()), "cannot open " + files.Resolve("events.jsonl").string() + " to append events");
    }
}

}  // namespace
