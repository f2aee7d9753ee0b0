/*
 * Brings remote settings into the GameConfig store and passes analytics events on. The work runs
 * as a chain: Start asks for the dependency check, its answer registers defaults and starts a
 * fetch, a successful fetch is activated, and activation copies the values. Settings() is the
 * table behind both the defaults and the copying; it pairs a key with its GameConfig getter and
 * setter, so a new fetched key needs a row there. If a step fails the chain stops and IsFetchDone
 * stays false.
 */
#include "services/FirebaseManager.h"

#include <ctime>
#include <functional>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "services/GameConfig.h"
#include "services/TimeManager.h"

namespace VEXA {

namespace {

using engine::Log;
using engine::RemoteValue;

// One fetched key: how its active value is written through its setter, and how it reads back.
struct RemoteSetting {
    // A reference, not a copy: it must name a string that outlives the table, as the static
    // GameConfig keys do.
    const std::string& key;
    const char* type;                                      // the view it is read through, for the warning
    std::function<bool(const RemoteValue&)> apply;         // false when the value cannot be read in that view
    std::function<std::string()> readBack;
    std::function<engine::RemoteDefault()> currentValue;   // what the store holds now, as a default
};

// An unreadable value leaves the setter uncalled, so the store keeps what it had and apply returns
// false. The cast wraps instead of clamping: 4294967301, which is 2^32 + 5, is stored as 5.
RemoteSetting Integer(const std::string& key, void (*set)(int), int (*get)()) {
    return {key, "an integer",
            [set](const RemoteValue& value) {
                auto number = value.LongValue();
                if (number) set(static_cast<int32_t>(static_cast<uint32_t>(*number)));  // low 32 bits
                return number.has_value();
            },
            [get] { return std::to_string(get()); }, [get] { return engine::RemoteDefault(int64_t{get()}); }};
}

RemoteSetting Text(const std::string& key, void (*set)(const std::string&), std::string (*get)()) {
    return {key, "a text",
            [set](const RemoteValue& value) {
                set(value.StringValue());
                return true;
            },
            get, [get] { return engine::RemoteDefault(get()); }};
}

// The bool passes through in its plain sense; the inverted storage of inter_outside_gameplay
// happens inside the GameConfig setter and getter.
RemoteSetting Boolean(const std::string& key, void (*set)(bool), bool (*get)()) {
    return {key, "a boolean",
            [set](const RemoteValue& value) {
                auto flag = value.BooleanValue();
                if (flag) set(*flag);
                return flag.has_value();
            },
            [get] { return std::string(get() ? "True" : "False"); }, [get] { return engine::RemoteDefault(get()); }};
}

// The fetched keys in the order they are registered, applied and logged; level_bonus_offset is not fetched.
const std::vector<RemoteSetting>& Settings() {
    // Built once, on the first call, and shared by the defaults, the apply pass and the log pass.
    // The rows hold function pointers, not values, so a read goes to the store as it is at that
    // moment.
    static const std::vector<RemoteSetting> settings{
        Integer(GameConfig::levelShowInterKey, GameConfig::SetLevelShowInters, GameConfig::LevelShowInters),
        Integer(GameConfig::interDelayKey, GameConfig::SetIntersDelay, GameConfig::IntersDelay),
        Text(GameConfig::levelIdsKey, GameConfig::SetLevelIds, GameConfig::LevelIds),
        Text(GameConfig::levelBonusIdsKey, GameConfig::SetLevelBonusIds, GameConfig::LevelBonusIds),
        Boolean(GameConfig::internetRequirementKey, GameConfig::SetInternetRequire, GameConfig::InternetRequire),
        Boolean(GameConfig::chooseItemAdsBannerKey, GameConfig::SetChooseItemAdsBanner, GameConfig::ChooseItemAdsBanner),
        Integer(GameConfig::levelEnableAOAKey, GameConfig::SetLevelEnableAOA, GameConfig::LevelEnableAOA),
        Boolean(GameConfig::showInterOutsideGamePlayKey, GameConfig::SetShowInterOutsideGamePlay,
                GameConfig::ShowInterOutsideGamePlay),
        Integer(GameConfig::collapseDelayKey, GameConfig::SetCollapseCallDelay, GameConfig::CollapseCallDelay),
        Boolean(GameConfig::oldRuleCollapsibleKey, GameConfig::SetOldRuleCollapsible, GameConfig::OldRuleCollapsible),
    };
    return settings;
}

// Local date and time as the device prints it by default: 12/23/2026 07:45:00.
std::string DateTimeText(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

}  // namespace

// The counters must be up to date before InitializeFirebase sends them as user properties.
void FirebaseManager::Awake() { TimeManager::CheckRetention(); }

void FirebaseManager::Start() {
    engine::RemoteConfig* service = engine::RemoteConfig::Current();
    if (!service) {
        Log::Warning("no remote-configuration service; the stored remote values stay in force");
        return;
    }
    engine::Ref<FirebaseManager> self = this;
    service->CheckAndFixDependencies([self](engine::DependencyStatus status) {
        if (self) self->DependenciesChecked(status);
    });
}

void FirebaseManager::DependenciesChecked(engine::DependencyStatus status) {
    dependencyStatus = status;
    // The user properties also wait for this check: any other status skips them together with the
    // fetch.
    if (status != engine::DependencyStatus::Available) {
        Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                   std::string(engine::DependencyStatusName(status)));
        return;
    }
    InitializeFirebase();
    FetchDataAsync();
}

void FirebaseManager::InitializeFirebase() {
    if (engine::Analytics* analytics = engine::Analytics::Current()) {
        analytics->SetUserProperty("retent_type", std::to_string(TimeManager::retention()));
        analytics->SetUserProperty("days_played", std::to_string(TimeManager::dayPlayed()));
    }
    engine::RemoteDefaults defaults;
    // The defaults are the values now in the store, not the built-in ones, so a key the server
    // leaves unset comes back as the current value and applying it changes nothing. With
    // inters_delay stored as 45 and no remote value, 45 is written again.
    for (const RemoteSetting& setting : Settings()) defaults.emplace_back(setting.key, setting.currentValue());
    engine::RemoteConfig::Current()->SetDefaults(defaults);
}

void FirebaseManager::FetchDataAsync() {
    Log::Info("Fetching data...");
    engine::Ref<FirebaseManager> self = this;
    // A zero cache age makes the fetch go to the server even when recent values are cached.
    engine::RemoteConfig::Current()->Fetch(std::chrono::seconds(0), [self](engine::FetchTaskState state) {
        if (self) self->FetchComplete(state);
    });
}

void FirebaseManager::FetchComplete(engine::FetchTaskState state) {
    engine::RemoteConfig* service = engine::RemoteConfig::Current();
    if (!service) return;  // the service went away with the run
    // The task state only picks a log line; what happens next depends on the last fetch status
    // below.
    if (state == engine::FetchTaskState::Cancelled)
        Log::Warning("Fetch canceled.");
    else if (state == engine::FetchTaskState::Faulted)
        Log::Warning("Fetch encountered an error.");
    else
        Log::Info("Fetch completed successfully!");

    const engine::FetchInfo info = service->Info();
    switch (info.lastFetchStatus) {
        case engine::LastFetchStatus::Success: {
            engine::Ref<FirebaseManager> self = this;
            // Fetched values cannot be read through GetValue until they are activated, so the copy
            // waits for this callback.
            service->Activate([self] {
                if (self) self->ApplyFetchedValues();
            });
            break;
        }
        case engine::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled)
                Log::Warning("Fetch throttled until " + DateTimeText(info.throttledEndTime));
            else if (info.lastFetchFailureReason == engine::FetchFailureReason::Error)
                Log::Warning("Fetch failed for unknown reason");
            break;
        case engine::LastFetchStatus::Pending:
            Log::Info("Latest Fetch call still pending.");
            break;
    }
}

void FirebaseManager::ApplyFetchedValues() {
    engine::RemoteConfig* service = engine::RemoteConfig::Current();
    if (!service) return;
    Log::Info("Remote data loaded and ready (last fetch time " + DateTimeText(service->Info().fetchTime) + ").");
    for (const RemoteSetting& setting : Settings()) {
        // One unreadable value costs only its own row: the warning is logged and the loop goes on
        // with the next key.
        const RemoteValue value = service->GetValue(setting.key);
        if (!setting.apply(value))
            Log::Warning("remote setting " + setting.key + " cannot be read as " + setting.type + ": " +
                         value.StringValue() + "; the stored value stays");
    }
    // A separate pass after the writes: it logs what the store returns, so a rejected key shows
    // the value it kept.
    for (const RemoteSetting& setting : Settings()) Log::Info(setting.key + ": " + setting.readBack());
    // Set before the event, so a handler that asks IsFetchDone sees true, with the whole table
    // already processed.
    isFetchDone_ = true;
    OnFetchDone.Invoke();
}

// The log line is written even when there is no analytics service; the event itself is then
// dropped.
void FirebaseManager::LogEvent(const std::string& eventName) {
    Log::Info("analytics event " + eventName);
    if (engine::Analytics* analytics = engine::Analytics::Current()) analytics->LogEvent(eventName);
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue) {
    Log::Info("analytics event " + eventName);
    if (engine::Analytics* analytics = engine::Analytics::Current()) analytics->LogEvent(eventName, paramName, paramValue);
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::string& paramName, int paramValue) {
    Log::Info("analytics event " + eventName);
    if (engine::Analytics* analytics = engine::Analytics::Current()) analytics->LogEvent(eventName, paramName, paramValue);
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::vector<engine::AnalyticsParameter>& parameters) {
    Log::Info("analytics event " + eventName);
    if (engine::Analytics* analytics = engine::Analytics::Current()) analytics->LogEvent(eventName, parameters);
}

void FirebaseManager::Reflect(engine::TypeBuilder<FirebaseManager>& t) {
    // LogEvent is overloaded, so the cast picks the one to register: content can call the form
    // with a name and no parameters.
    t.Method("LogEvent", static_cast<void (FirebaseManager::*)(const std::string&)>(&FirebaseManager::LogEvent));
}


}  // namespace VEXA
