// The remote-configuration half of FirebaseManager over the scripted service: the start-up
// order, each fetch outcome and how fetched values land in the store.
#include <gtest/gtest.h>

#include <map>

#include "RemoteConfigRig.h"
#include "platform/sdk/ScriptedEvents.h"
#include "platform/sdk/ScriptedRemoteConfig.h"
#include "services/GameConfig.h"

namespace servicetest {
namespace {

using engine::DependencyStatus;
using engine::FetchFailureReason;
using engine::FetchTaskState;
using engine::LastFetchStatus;
using engine::LogLevel;
using VEXA::GameConfig;
using nlohmann::json;

// Walks FirebaseManager through its start-up against a scripted remote configuration service, and
// checks the events it passes on. Creating the manager updates the day counters, and its first
// frame asks for the dependency check. An available answer sets the user properties, hands the
// stored settings over as defaults and starts one fetch. A successful fetch leads to activation,
// and only when activation answers do the values land in GameConfig and the manager report the
// fetch as done. Tests play the service's side, so they must give these answers in that order.
class FirebaseManagerTest : public RemoteConfigRig {
protected:
    /// The manager after its first frame, with the dependencies answered as available.
    VEXA::FirebaseManager& StartAvailable() {
        VEXA::FirebaseManager& manager = CreateManager();
        // The dependency check is requested in this frame, so it has to run before the answer
        // below.
        runtime.Step();
        remote.AnswerDependencies(DependencyStatus::Available);
        return manager;
    }

    /// A fetch that succeeds with the given active values, then activation.
    void FetchSucceeds(std::map<std::string, std::string> values) {
        // The values and the fetch info are in place before the fetch ends, because the manager
        // reads the status then and the values after activation.
        remote.activeValues = std::move(values);
        remote.info = {LastFetchStatus::Success, FetchFailureReason::Invalid, {}, LocalTime(2026, 12, 23, 7, 45, 0)};
        remote.EndFetch(FetchTaskState::Completed);
        remote.EndActivate();
    }

    // Constructing these two is enough to make them receive the manager's calls. As members they
    // exist before a test body creates a manager.
    engine::ScriptedRemoteConfig remote;
    engine::ScriptedEvents events;
};

TEST_F(FirebaseManagerTest, CreationUpdatesTheDayCountersAndTheFirstFrameChecksDependencies) {
    CreateManager();
    // The rig's clock stands at day 100. With nothing stored, that becomes the first day and the
    // play count starts at 1.
    EXPECT_EQ(TimeManager::firstDayPlayed(), 100);
    EXPECT_EQ(TimeManager::dayPlayed(), 1);
    EXPECT_EQ(remote.dependencyChecks, 0);
    runtime.Step();
    EXPECT_EQ(remote.dependencyChecks, 1);
    // A second frame must not ask again.
    runtime.Step();
    EXPECT_EQ(remote.dependencyChecks, 1);
}

TEST_F(FirebaseManagerTest, AvailableDependenciesSetUserPropertiesDefaultsFromTheStoreAndFetchOnce) {
    // Stored before the manager exists because its creation updates the counters. Retention
    // matches 100 - 97 = 3; day_played goes from 2 to 3 because the last day played, 99, is not
    // today.
    settings.SetInt("retention", 3);
    settings.SetInt("day_played", 2);
    settings.SetString("first_day_played", "97");
    settings.SetString("last_day_played", "99");  // today is day 100: retention 3, day_played 3
    GameConfig::SetIntersDelay(45);
    GameConfig::SetShowInterOutsideGamePlay(false);
    GameConfig::SetLevelBonusOffset(9);
    VEXA::FirebaseManager& manager = StartAvailable();

    EXPECT_EQ(manager.dependencyStatus, DependencyStatus::Available);
    // The counters are sent as text, and after their update: a days_played of 2 here would mean
    // the old value was read.
    EXPECT_EQ(events.records, (std::vector<json>{
                                  {{"service", "analytics"}, {"user_property", "retent_type"}, {"value", "3"}},
                                  {{"service", "analytics"}, {"user_property", "days_played"}, {"value", "3"}},
                              }));
    ASSERT_EQ(remote.defaultsSet.size(), 1u);
    // The defaults mirror the store: 45 and false come from the setters above, the rest are the
    // built-in values. The bonus offset of 9 was set as well but is not among the remote keys, so
    // it must not appear.
    const engine::RemoteDefaults expected{
        {"level_show_inter", int64_t{1}},
        {"inters_delay", int64_t{45}},
        {"level_ids", GameConfig::LevelIds()},
        {"level_bonus_ids", std::string("[14,23]")},
        {"internet_require", false},
        {"choose_item_ads_banner", true},
        {"enable_aoa_at_lvl", int64_t{1}},
        {"inter_outside_gameplay", false},
        {"collapse_call_delay", int64_t{30}},
        {"oldrule_collapsible", false},
    };
    EXPECT_EQ(remote.defaultsSet[0], expected);
    // Exactly one fetch, requested with zero seconds.
    EXPECT_EQ(remote.fetches, std::vector<std::chrono::seconds>{std::chrono::seconds(0)});
    EXPECT_EQ(Lines(LogLevel::Info).back(), "Fetching data...");
    EXPECT_FALSE(manager.IsFetchDone());
}

// Any work past the dependency check would show in one of the three empty lists: user properties,
// defaults or fetches.
TEST_F(FirebaseManagerTest, UnavailableDependenciesStopEverythingWithAnError) {
    VEXA::FirebaseManager& manager = CreateManager();
    runtime.Step();
    remote.AnswerDependencies(DependencyStatus::UnavailableMissing);
    EXPECT_EQ(manager.dependencyStatus, DependencyStatus::UnavailableMissing);
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{"Could not resolve all Firebase dependencies: UnavailableMissing"});
    EXPECT_TRUE(events.records.empty());
    EXPECT_TRUE(remote.defaultsSet.empty());
    EXPECT_TRUE(remote.fetches.empty());
    EXPECT_FALSE(manager.IsFetchDone());
}

TEST_F(FirebaseManagerTest, AfterAFetchEachKeyReadsBackWhatWasFetchedAndTheLogShowsIt) {
    VEXA::FirebaseManager& manager = StartAvailable();
    std::vector<int> handlers;
    // Records 1 only if the manager already reports the fetch as done while the handler runs. The
    // 2 from the second handler shows that handlers run in the order they subscribed.
    manager.OnFetchDone.Subscribe([&] { handlers.push_back(manager.IsFetchDone() ? 1 : -1); });
    manager.OnFetchDone.Subscribe([&] { handlers.push_back(2); });
    // The last entry uses "1" where other booleans use words; it must read as true as well.
    remote.activeValues = {
        {"level_show_inter", "3"},  {"inters_delay", "5"},           {"level_ids", "[2, 1, 0]"},
        {"level_bonus_ids", "[7]"}, {"internet_require", "true"},    {"choose_item_ads_banner", "false"},
        {"enable_aoa_at_lvl", "-1"}, {"inter_outside_gameplay", "false"}, {"collapse_call_delay", "12"},
        {"oldrule_collapsible", "1"},
    };
    remote.info = {LastFetchStatus::Success, FetchFailureReason::Invalid, {}, LocalTime(2026, 12, 23, 7, 45, 0)};
    remote.EndFetch(FetchTaskState::Completed);
    EXPECT_EQ(remote.activations, 1);
    EXPECT_FALSE(manager.IsFetchDone());  // not before activation answers
    EXPECT_TRUE(handlers.empty());
    // Drops the start-up and fetch lines so that the exact list below holds only what activation
    // logs.
    log.Clear();
    remote.EndActivate();

    EXPECT_EQ(GameConfig::LevelShowInters(), 3);
    EXPECT_EQ(GameConfig::IntersDelay(), 5);
    EXPECT_EQ(GameConfig::LevelIds(), "[2, 1, 0]");
    EXPECT_EQ(GameConfig::LevelBonusIds(), "[7]");
    EXPECT_TRUE(GameConfig::InternetRequire());
    EXPECT_FALSE(GameConfig::ChooseItemAdsBanner());
    EXPECT_EQ(GameConfig::LevelEnableAOA(), -1);
    EXPECT_FALSE(GameConfig::ShowInterOutsideGamePlay());
    // Remote false is stored as 1 and read back as false. The fallback of -5 cannot be mistaken
    // for either stored form, so an absent key would show.
    EXPECT_EQ(settings.GetInt("inter_outside_gameplay", -5), 1);  // stored inverted
    EXPECT_EQ(GameConfig::CollapseCallDelay(), 12);
    EXPECT_TRUE(GameConfig::OldRuleCollapsible());
    // The offset is a local setting, and taking over remote values must not create it.
    EXPECT_FALSE(settings.Has("level_bonus_offset"));
    // The load message comes first, then one line per key in a fixed order. Booleans are printed
    // as True or False whatever the remote text was, so "1" gives True.
    EXPECT_EQ(Lines(LogLevel::Info), (std::vector<std::string>{
                                         "Remote data loaded and ready (last fetch time 12/23/2026 07:45:00).",
                                         "level_show_inter: 3",
                                         "inters_delay: 5",
                                         "level_ids: [2, 1, 0]",
                                         "level_bonus_ids: [7]",
                                         "internet_require: True",
                                         "choose_item_ads_banner: False",
                                         "enable_aoa_at_lvl: -1",
                                         "inter_outside_gameplay: False",
                                         "collapse_call_delay: 12",
                                         "oldrule_collapsible: True",
                                     }));
    EXPECT_TRUE(manager.IsFetchDone());
    EXPECT_EQ(handlers, (std::vector<int>{1, 2}));
}

TEST_F(FirebaseManagerTest, EachFetchOutcomeLogsItsLinesAndOnlySuccessActivates) {
    // The task state and the last fetch status vary separately: the state picks the first log
    // line, the status decides on the lines after it and on activation.
    struct Case {
        const char* what;
        FetchTaskState state;
        LastFetchStatus status;
        FetchFailureReason reason;
        std::vector<engine::LogLine> lines;
    };
    using engine::LogLine;
    // The failure reason is logged only for the faulted cases, not for the cancelled one whose
    // status is also Failure. The throttle text takes its time from the third field of the info
    // set in the loop, 4 March 2027 at 05:06:07.
    const Case cases[] = {
        {"cancelled", FetchTaskState::Cancelled, LastFetchStatus::Failure, FetchFailureReason::Invalid,
         {{LogLevel::Warning, "Fetch canceled."}}},
        {"faulted", FetchTaskState::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error,
         {{LogLevel::Warning, "Fetch encountered an error."}, {LogLevel::Warning, "Fetch failed for unknown reason"}}},
        {"throttled", FetchTaskState::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled,
         {{LogLevel::Warning, "Fetch encountered an error."}, {LogLevel::Warning, "Fetch throttled until 03/04/2027 05:06:07"}}},
        {"pending", FetchTaskState::Completed, LastFetchStatus::Pending, FetchFailureReason::Invalid,
         {{LogLevel::Info, "Fetch completed successfully!"}, {LogLevel::Info, "Latest Fetch call still pending."}}},
        {"cancelled while the last one succeeded", FetchTaskState::Cancelled, LastFetchStatus::Success,
         FetchFailureReason::Invalid, {{LogLevel::Warning, "Fetch canceled."}}},
    };
    for (const Case& c : cases) {
        // A new service and log capture per case, so counts and lines from the managers of earlier
        // passes do not mix in.
        engine::ScriptedRemoteConfig service;
        engine::LogCapture lines;
        VEXA::FirebaseManager& manager = CreateManager();
        runtime.Step();
        service.AnswerDependencies(DependencyStatus::Available);
        service.info = {c.status, c.reason, LocalTime(2027, 3, 4, 5, 6, 7), {}};
        // Removes what start-up logged; the comparison below allows no extra line.
        lines.Clear();
        service.EndFetch(c.state);
        // Depends on the status alone. In the last case the task was cancelled but the status is
        // Success, so one activation is expected.
        const bool activates = c.status == LastFetchStatus::Success;
        EXPECT_EQ(service.activations, activates ? 1 : 0) << c.what;
        EXPECT_EQ(lines.lines(), c.lines) << c.what;
        // Holds even in the case that activates, because this loop never answers the activation.
        EXPECT_FALSE(manager.IsFetchDone()) << c.what;
    }
}

// Values wrap modulo 2^32 instead of being clamped or rejected. 4294967301 is 2^32 + 5 and gives
// 5, -4294967296 is -2^32 and gives 0, and 2147483648 is 2^31, which as a signed 32-bit number is
// -2147483648.
TEST_F(FirebaseManagerTest, ARemoteIntegerAbove32BitsKeepsItsLow32Bits) {
    StartAvailable();
    FetchSucceeds({{"inters_delay", "4294967301"}, {"level_show_inter", "-4294967296"}, {"collapse_call_delay", "2147483648"}});
    EXPECT_EQ(GameConfig::IntersDelay(), 5);
    EXPECT_EQ(GameConfig::LevelShowInters(), 0);
    EXPECT_EQ(GameConfig::CollapseCallDelay(), -2147483648);
}

TEST_F(FirebaseManagerTest, APartialRemoteProjectChangesOnlyItsKeys) {
    // These go in before start-up, when the manager passes the stored values to the service as
    // defaults. Keys the fetch leaves out must come back unchanged.
    GameConfig::SetIntersDelay(40);
    GameConfig::SetLevelIds("[1, 0]");
    GameConfig::SetShowInterOutsideGamePlay(false);
    GameConfig::SetOldRuleCollapsible(true);
    StartAvailable();
    FetchSucceeds({{"level_show_inter", "6"}, {"choose_item_ads_banner", "false"}});
    EXPECT_EQ(GameConfig::LevelShowInters(), 6);
    EXPECT_FALSE(GameConfig::ChooseItemAdsBanner());
    EXPECT_EQ(GameConfig::IntersDelay(), 40);
    EXPECT_EQ(GameConfig::LevelIds(), "[1, 0]");
    // Because this flag is stored inverted, a key written back with the wrong sense would turn up
    // as true here.
    EXPECT_FALSE(GameConfig::ShowInterOutsideGamePlay());
    EXPECT_TRUE(GameConfig::OldRuleCollapsible());
    EXPECT_EQ(GameConfig::CollapseCallDelay(), 30);
    EXPECT_EQ(GameConfig::LevelBonusIds(), "[14,23]");
    // The log lists the kept values as well, not just the two that were fetched.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "inters_delay: 40"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "inter_outside_gameplay: False"));
}

TEST_F(FirebaseManagerTest, AValueUnreadableInItsKeysTypeKeepsTheStoredValueWithAWarning) {
    GameConfig::SetIntersDelay(40);
    GameConfig::SetInternetRequire(true);
    VEXA::FirebaseManager& manager = StartAvailable();
    // "2.5" is a number but not an integer, so it is refused like "soon" and not cut to 2.
    FetchSucceeds({{"inters_delay", "soon"}, {"level_show_inter", "2.5"}, {"internet_require", "maybe"}, {"level_ids", ""}});
    EXPECT_EQ(GameConfig::IntersDelay(), 40);
    EXPECT_EQ(GameConfig::LevelShowInters(), 1);
    EXPECT_TRUE(GameConfig::InternetRequire());
    EXPECT_EQ(GameConfig::LevelIds(), "");  // any text reads as text
    // The order is the manager's own key order, the same as in its value log. The map given to the
    // fetch sorts its keys, which would put internet_require first.
    EXPECT_EQ(Lines(LogLevel::Warning), (std::vector<std::string>{
                                            "remote setting level_show_inter cannot be read as an integer: 2.5; the stored value stays",
                                            "remote setting inters_delay cannot be read as an integer: soon; the stored value stays",
                                            "remote setting internet_require cannot be read as a boolean: maybe; the stored value stays",
                                        }));
    // Unreadable values do not hold up the start-up: the fetch still counts as done.
    EXPECT_TRUE(manager.IsFetchDone());
}

// No frame runs and no dependency answer is given here, so events are passed on without waiting
// for start-up. The integer 7 stays a number, and parameters keep the order in which they were
// given.
TEST_F(FirebaseManagerTest, EventsGoToTheServiceUnchangedInTheirFourShapes) {
    VEXA::FirebaseManager& manager = CreateManager();
    manager.LogEvent("level_opened_" + std::string("000"));
    manager.LogEvent("ads_reward_show", "placement", "hint");
    manager.LogEvent("level", "index", 7);
    manager.LogEvent("ad_impression", {{"ad_source", std::string("net")}, {"value", 0.0012}});
    EXPECT_EQ(events.records, (std::vector<json>{
                                  json::parse(R"({"service": "analytics", "name": "level_opened_000", "params": []})"),
                                  json::parse(R"({"service": "analytics", "name": "ads_reward_show", "params": [["placement", "hint"]]})"),
                                  json::parse(R"({"service": "analytics", "name": "level", "params": [["index", 7]]})"),
                                  json::parse(R"({"service": "analytics", "name": "ad_impression",
                                                  "params": [["ad_source", "net"], ["value", 0.0012]]})"),
                              }));
    // An event is also written to the log, in addition to going to the service.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "analytics event level_opened_000"));
}

}  // namespace
}  // namespace servicetest
