// The desktop game's services: the remote configuration read from a server file (or offline
// without one), answered from another thread through the dispatcher, and the events file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>

#include "GameConfigDefaults.h"
#include "RemoteConfigRig.h"
#include "platform/sdk/SimulatedServices.h"
#include "platform/store/Files.h"
#include "services/GameConfig.h"

namespace servicetest {
namespace {

using engine::LogLevel;
using VEXA::GameConfig;

// Adds to the rig what the simulated services need: numbered server files, a way to let the
// answers arrive, and a reader for the events file.
class SimulatedServicesTest : public RemoteConfigRig {
protected:
    // The running number gives each call a new path, so a test that loops over cases never
    // overwrites the file of an earlier one.
    std::filesystem::path ServerFile(const std::string& json) {
        const std::filesystem::path file = dir.path() / ("server" + std::to_string(serverFiles_++) + ".json");
        std::ofstream(file) << json;
        return file;
    }

    /// Frames until every answer asked for has arrived and been handled.
    void Settle(engine::SimulatedRemoteConfig& remote) {
        // Drain comes first so that finished answers are queued in the dispatcher, and Step then
        // handles them on this thread. One round is not enough: the manager starts its dependency
        // check only in its first frame, and handling one answer can lead to the next request.
        for (int i = 0; i < 4; ++i) {
            remote.Drain();
            runtime.Step();
        }
    }

    std::vector<std::string> EventLines() const {
        std::vector<std::string> lines;
        // If the file was never written, the stream fails to open, the loop does not run and the
        // result is an empty list.
        std::ifstream in(files.Resolve(engine::EventLogFile::FileName));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Lies under the rig's temporary folder, which as a base class member is created earlier and
    // removed later than this one.
    engine::Files files{dir.path() / "data"};

private:
    int serverFiles_ = 0;
};

TEST_F(SimulatedServicesTest, FirstRunOfflineKeepsEveryDefaultAndNeverRaisesOnFetchDone) {
    // No path at all means offline, which differs from a path to a missing file: that one is
    // refused with an exception in a later test.
    engine::SimulatedRemoteConfig remote(std::nullopt);
    engine::RemoteConfig::SetCurrent(&remote);
    VEXA::FirebaseManager& manager = CreateManager();
    bool raised = false;
    manager.OnFetchDone.Subscribe([&] { raised = true; });
    Settle(remote);
    // The current service is a plain pointer to a local object, so it is taken back before that
    // object goes out of scope.
    engine::RemoteConfig::SetCurrent(nullptr);

    EXPECT_EQ(Lines(LogLevel::Warning),
              (std::vector<std::string>{"Fetch encountered an error.", "Fetch failed for unknown reason"}));
    EXPECT_FALSE(manager.IsFetchDone());
    EXPECT_FALSE(raised);
    ExpectBuiltInDefaults();
    // Defaults must be served without being written. A stored default could not be told from a
    // value that the server once sent.
    for (const std::string& key : {GameConfig::levelIdsKey, GameConfig::interDelayKey, GameConfig::showInterOutsideGamePlayKey})
        EXPECT_FALSE(settings.Has(key)) << key;
}

TEST_F(SimulatedServicesTest, AServerFileReorderingLevelIdsChangesTheStoredValueAfterTheFetch) {
    engine::SimulatedServices services(
        files, ServerFile(R"({"level_ids": "[1, 0]", "inters_delay": 5, "internet_require": false})"));
    // The services object has made its own remote configuration the current one. The cast gives
    // access to Drain, which Settle needs.
    auto& remote = static_cast<engine::SimulatedRemoteConfig&>(*engine::RemoteConfig::Current());
    VEXA::FirebaseManager& manager = CreateManager();
    // This frame starts the dependency check, but nothing has been drained or handled as a fetch
    // result yet, so the level order must still be the old one.
    runtime.Step();
    EXPECT_NE(GameConfig::LevelIds(), "[1, 0]");  // answers come only through the dispatcher
    Settle(remote);

    EXPECT_TRUE(manager.IsFetchDone());
    EXPECT_EQ(settings.GetString("level_ids"), "[1, 0]");
    EXPECT_EQ(settings.GetInt("inters_delay"), 5);
    std::vector<std::string> info = Lines(LogLevel::Info);
    // Guards the next check: end() - 10 on a shorter list would be undefined behaviour.
    ASSERT_GE(info.size(), 10u);
    // Only the last ten lines are compared. Three of them show the server's values (5, [1, 0] and
    // False for internet_require), while the rest show settings that the file leaves out.
    EXPECT_EQ(std::vector<std::string>(info.end() - 10, info.end()), (std::vector<std::string>{
                                                                        "level_show_inter: 1",
                                                                        "inters_delay: 5",
                                                                        "level_ids: [1, 0]",
                                                                        "level_bonus_ids: [14,23]",
                                                                        "internet_require: False",
                                                                        "choose_item_ads_banner: True",
                                                                        "enable_aoa_at_lvl: 1",
                                                                        "inter_outside_gameplay: True",
                                                                        "collapse_call_delay: 30",
                                                                        "oldrule_collapsible: False",
                                                                    }));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Fetch completed successfully!"));
    // The rig's clock stands on day 100 and the settings are new, so this is the first day played:
    // retention 0 and one day counted.
    EXPECT_EQ(EventLines(), (std::vector<std::string>{
                                R"({"service":"analytics","user_property":"retent_type","value":"0"})",
                                R"({"service":"analytics","user_property":"days_played","value":"1"})",
                            }));
}

TEST_F(SimulatedServicesTest, TheSimulatedOutcomesAnswerAsTheServiceWould) {
    struct Case {
        const char* simulate;
        std::string line;  // the last line about the fetch
        bool fetched;
    };
    const Case cases[] = {
        {R"({"fetch": "success"})", "oldrule_collapsible: False", true},
        {R"({"fetch": "error"})", "Fetch failed for unknown reason", false},
        {R"({"fetch": "throttled"})", "Fetch throttled until ", false},
        {R"({"fetch": "pending"})", "Latest Fetch call still pending.", false},
        {R"({"fetch": "cancelled"})", "Fetch canceled.", false},
        {R"({"fetch": "faulted"})", "Fetch encountered an error.", false},
        {R"({"dependency": "UnavailableUpdating"})", "Could not resolve all Firebase dependencies: UnavailableUpdating", false},
    };
    for (const Case& c : cases) {
        // Every case sends inters_delay 7 next to its simulated outcome, so the value read
        // afterwards tells whether the file was applied: 7 after a success, otherwise the built-in
        // 20.
        engine::SimulatedRemoteConfig remote(ServerFile(std::string(R"({"inters_delay": 7, "_simulate": )") + c.simulate + "}"));
        engine::RemoteConfig::SetCurrent(&remote);
        // A capture for this case alone, so that the last line belongs to it and not to an earlier
        // one.
        engine::LogCapture lines;
        VEXA::FirebaseManager& manager = CreateManager();
        Settle(remote);
        // Reset before the assertion, because a failing ASSERT leaves the function and destroys
        // remote while it would still be current.
        engine::RemoteConfig::SetCurrent(nullptr);
        ASSERT_FALSE(lines.lines().empty()) << c.simulate;
        // Compares only as many characters as the expected text has, since the throttled line
        // continues after "until ".
        EXPECT_EQ(lines.lines().back().text.substr(0, c.line.size()), c.line) << c.simulate;
        EXPECT_EQ(manager.IsFetchDone(), c.fetched) << c.simulate;
        EXPECT_EQ(GameConfig::IntersDelay(), c.fetched ? 7 : 20) << c.simulate;
        // Without this, the 7 stored by the successful first case would still be read in the
        // failing ones, which expect 20.
        settings.DeleteAll();
    }
}

TEST_F(SimulatedServicesTest, AnUnusableServerFileIsRefusedNamingFileAndField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // One case for each rule: the top level must be an object, known fields need a valid value,
    // and an unknown field is an error. The delays -1 and 9.2e9 lie on either side of the accepted
    // range.
    const Case cases[] = {
        {"[1, 2]", ": not a JSON object"},
        {R"({"_simulate": {"fetch": "sometimes"}})", ": _simulate.fetch is not one of success, throttled, error, pending, cancelled, faulted"},
        {R"({"_simulate": {"delay": -1}})", ": _simulate.delay is not a number of seconds from 0 to 3600"},
        {R"({"_simulate": {"delay": 9.2e9}})", ": _simulate.delay is not a number of seconds from 0 to 3600"},
        {R"({"_simulate": {"dependency": "Fine"}})", ": _simulate.dependency is not a dependency status name such as \"Available\""},
        {R"({"_simulate": {"retries": 2}})", ": _simulate.retries is unknown (dependency, fetch and delay are)"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = ServerFile(c.json);
        try {
            engine::SimulatedRemoteConfig remote(file);
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const std::runtime_error& e) {
            // The whole text is compared, so the message must contain the full path as well as the
            // field.
            EXPECT_EQ(e.what(), "remote config " + file.string() + c.message);
        }
    }
    // For a missing file only the exception type is fixed, not its wording.
    EXPECT_THROW(engine::SimulatedRemoteConfig(dir.path() / "missing.json"), std::runtime_error);
}

// Each is refused at once: none of them blocks the start-up or fills the memory.
TEST_F(SimulatedServicesTest, AServerFileThatIsNoRegularFileIsRefusedAtOnce) {
    const std::filesystem::path fifo = dir.path() / "server.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO that has no writer blocks a reader, and /dev/zero never reaches an end, so
    // both have to be recognised by their file type before any reading.
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {fifo, ": it is not a regular file"},
        {"/dev/zero", ": it is not a regular file"},
        {dir.path(), ": it is a folder, not a file"},
    };
    for (const auto& [file, message] : cases) {
        try {
            engine::SimulatedRemoteConfig remote(file);
            ADD_FAILURE() << file << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), "remote config " + file.string() + message);
        }
    }
}

TEST_F(SimulatedServicesTest, AnswersStillWaitingAreDroppedWithTheService) {
    {
        // The longest delay that is accepted. Leaving the block must discard the waiting answer
        // without sitting out that hour.
        engine::SimulatedRemoteConfig remote(ServerFile(R"({"_simulate": {"delay": 3600}})"));
        remote.Fetch(std::chrono::seconds(0), [](engine::FetchTaskState) { ADD_FAILURE() << "a dropped answer ran"; });
    }
    EXPECT_EQ(engine::Dispatcher::PendingCount(), 0u);
    engine::SimulatedRemoteConfig remote(ServerFile("{}"));
    bool answered = false;
    remote.CheckAndFixDependencies([&](engine::DependencyStatus) { answered = true; });
    // Returns once the worker has queued its answer. The callback itself runs only in RunPending,
    // on the thread that calls it.
    remote.Drain();
    EXPECT_EQ(engine::Dispatcher::PendingCount(), 1u);
    EXPECT_FALSE(answered);  // not on the worker thread
    engine::Dispatcher::RunPending();
    EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace servicetest
