/*
 * Answers remote-configuration calls from a server file that is read once, in the constructor.
 * Values move through three maps: server_ from the file, fetched_ when a fetch succeeds, and
 * active_ on Activate. GetValue looks in active_ and then in the defaults, so a fetch alone
 * changes nothing the game reads. Answers go through Later, which waits on a worker thread or a
 * browser timer and then posts to the dispatcher.
 */
#include "platform/sdk/SimulatedRemoteConfig.h"

#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Dispatcher.h"
#include "platform/core/RegularFile.h"
#include "platform/sdk/RemoteDefaultText.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserTimer.h"
#endif

namespace engine {

namespace {

using Outcome = SimulatedRemoteConfig::FetchOutcome;

constexpr std::pair<const char*, Outcome> kOutcomes[] = {
    {"success", Outcome::Success}, {"throttled", Outcome::Throttled}, {"error", Outcome::Error},
    {"pending", Outcome::Pending}, {"cancelled", Outcome::Cancelled}, {"faulted", Outcome::Faulted},
};

constexpr std::chrono::hours kThrottleTime{1};
constexpr std::size_t kMaxServerFileBytes = 1 << 20;
constexpr double kMaxDelaySeconds = 3600;

// Values are texts on the server; other JSON values are held as their JSON text.
std::string ServerText(const nlohmann::json& value) {
    // Taking the string itself avoids the quotes dump would add, so "5" and 5 both end up as the
    // text 5.
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

}  // namespace

SimulatedRemoteConfig::SimulatedRemoteConfig(const std::optional<std::filesystem::path>& serverFile) {
    // Without a file outcome_ keeps its initial Error and the maps stay empty, so each fetch
    // faults and GetValue gives the defaults.
    if (!serverFile) return;
    const std::string where = "remote config " + serverFile->string();
    std::string text;
    try {
        text = RegularFile::Read(*serverFile, kMaxServerFileBytes);
    } catch (const RegularFileError& error) {
        throw std::runtime_error(where + ": " + error.cause());
    }
    // The last two arguments turn parse exceptions off, so bad syntax gives a discarded value
    // tested below, and let the file contain comments.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false, true);
    if (root.is_discarded() || !root.is_object()) throw std::runtime_error(where + ": not a JSON object");
    // Set before the loop, so that a "fetch" setting found there overrides it.
    outcome_ = Outcome::Success;
    for (const auto& [key, value] : root.items()) {
        if (key != "_simulate") {
            server_[key] = ServerText(value);
            continue;
        }
        if (!value.is_object()) throw std::runtime_error(where + ": _simulate is not an object");
        for (const auto& [field, setting] : value.items()) {
            const std::string context = where + ": _simulate." + field;
            if (field == "dependency") {
                auto status = setting.is_string() ? ParseDependencyStatus(setting.get<std::string>()) : std::nullopt;
                if (!status) throw std::runtime_error(context + " is not a dependency status name such as \"Available\"");
                dependency_ = *status;
            } else if (field == "fetch") {
                bool known = false;
                // A JSON value that is not a string equals none of the names, so a number or null
                // also ends in the error below.
                for (const auto& [name, outcome] : kOutcomes)
                    if (setting == name) outcome_ = outcome, known = true;
                if (!known)
                    throw std::runtime_error(context + " is not one of success, throttled, error, pending, cancelled, faulted");
            } else if (field == "delay") {
                // Checked before the conversion: a huge number would overflow the clock's ticks.
                if (!setting.is_number() || !(setting.get<double>() >= 0) || setting.get<double>() > kMaxDelaySeconds)
                    throw std::runtime_error(context + " is not a number of seconds from 0 to " +
                                             std::to_string(static_cast<int>(kMaxDelaySeconds)));
                // Fractions of a millisecond are cut off: 1.5 gives 1500 ms, 0.0004 gives 0.
                delay_ = std::chrono::milliseconds(static_cast<int64_t>(setting.get<double>() * 1000));
            } else {
                // A misspelt setting stops the load instead of being silently ignored.
                throw std::runtime_error(context + " is unknown (dependency, fetch and delay are)");
            }
        }
    }
}

#ifdef __EMSCRIPTEN__
// Timers still running hold only a weak reference to alive_, so their answers are dropped once it
// is gone.
SimulatedRemoteConfig::~SimulatedRemoteConfig() = default;

void SimulatedRemoteConfig::Later(std::chrono::milliseconds delay, std::function<void()> answer) {
    std::weak_ptr<bool> alive = alive_;
    BrowserTimer::After(delay, [alive, answer = std::move(answer)] {
        // Posting from the timer gives answers the same route through the dispatcher as in the
        // threaded build.
        Dispatcher::Post([alive, answer] {
            if (!alive.expired()) answer();
        });
    });
}
#else
// Destroying a jthread requests its stop and joins it, so waits are cut short and no worker
// outlives the object.
SimulatedRemoteConfig::~SimulatedRemoteConfig() { workers_.clear(); }

// Joins without requesting a stop, so each delay is waited out in full. The answers are then
// posted, but the dispatcher still has to run them.
void SimulatedRemoteConfig::Drain() {
    for (std::jthread& worker : workers_) worker.join();
    // A joined thread cannot be joined twice, so the list must be empty before the next Drain.
    workers_.clear();
}

void SimulatedRemoteConfig::Later(std::chrono::milliseconds delay, std::function<void()> answer) {
    // Taken on the calling thread, so the worker itself never touches this object's members.
    std::weak_ptr<bool> alive = alive_;
    workers_.emplace_back([delay, alive, answer = std::move(answer)](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        // Nothing notifies wake and the predicate is always false, so the wait ends only when the
        // delay is over or a stop is requested.
        wake.wait_for(lock, stop, delay, [] { return false; });
        if (stop.stop_requested()) return;
        Dispatcher::Post([alive, answer] {
            // Checked just before the call, since the object can be destroyed between the post and
            // its run, and the answers capture this.
            if (!alive.expired()) answer();
        });
    });
}
#endif

void SimulatedRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // Even with no delay the answer is posted, so done does not run inside this call.
    Later(std::chrono::milliseconds(0), [this, done = std::move(done)] { done(dependency_); });
}

void SimulatedRemoteConfig::SetDefaults(const RemoteDefaults& defaults) { defaults_ = defaults; }

// The cache expiration is ignored: each call produces a new answer after delay_.
void SimulatedRemoteConfig::Fetch(std::chrono::seconds, std::function<void(FetchTaskState)> done) {
    Later(delay_, [this, done = std::move(done)] { done(EndFetch()); });
}

// Only Success copies server_ into fetched_ and moves the fetch time; the other outcomes keep the
// values and time of the last success.
FetchTaskState SimulatedRemoteConfig::EndFetch() {
    const auto now = std::chrono::system_clock::now();
    switch (outcome_) {
        case Outcome::Success:
            fetched_ = server_;
            info_ = {LastFetchStatus::Success, FetchFailureReason::Invalid, info_.throttledEndTime, now};
            return FetchTaskState::Completed;
        case Outcome::Throttled:
            // The throttle end lies one hour after this answer: throttled at 12:00, it reads
            // 13:00. Later outcomes carry it over unchanged.
            info_ = {LastFetchStatus::Failure, FetchFailureReason::Throttled, now + kThrottleTime, info_.fetchTime};
            return FetchTaskState::Faulted;
        case Outcome::Error:
            info_ = {LastFetchStatus::Failure, FetchFailureReason::Error, info_.throttledEndTime, info_.fetchTime};
            return FetchTaskState::Faulted;
        case Outcome::Pending:
            // The task completes though no values arrived, so a caller has to read the status as
            // well as the task state.
            info_.lastFetchStatus = LastFetchStatus::Pending;
            return FetchTaskState::Completed;
        case Outcome::Cancelled:
            // The recorded information is the same as for Faulted; only the returned task state
            // tells the two apart.
            info_ = {LastFetchStatus::Failure, FetchFailureReason::Invalid, info_.throttledEndTime, info_.fetchTime};
            return FetchTaskState::Cancelled;
        case Outcome::Faulted:
            break;
    }
    info_ = {LastFetchStatus::Failure, FetchFailureReason::Invalid, info_.throttledEndTime, info_.fetchTime};
    return FetchTaskState::Faulted;
}

void SimulatedRemoteConfig::Activate(std::function<void()> done) {
    Later(std::chrono::milliseconds(0), [this, done = std::move(done)] {
        // Replaces the whole map, so a key missing from the latest fetch falls back to its default
        // again.
        active_ = fetched_;
        done();
    });
}

RemoteValue SimulatedRemoteConfig::GetValue(const std::string& key) const {
    // An empty text from the server still counts as a value and hides the default.
    if (auto it = active_.find(key); it != active_.end()) return RemoteValue(it->second);
    return RemoteValue(RemoteDefaultText(defaults_, key));
}

}  // namespace engine
