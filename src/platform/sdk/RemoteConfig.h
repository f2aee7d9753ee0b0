#pragma once
// The remote-configuration service as the game sees it: a dependency check, defaults, a fetch
// with a cache expiration, what the last fetch did, activation and the active values. Answers
// come later on the main thread. Main thread only.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailablePermission,
                              UnavailableUpdating, UnavailableUpdaterequired, UnavailableOther };
std::string_view DependencyStatusName(DependencyStatus status);  // "Available", "UnavailableOther", ...
std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name);  // by its name; nothing if unknown

enum class FetchTaskState { Completed, Cancelled, Faulted };  // how a fetch task ended
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };   // Invalid: no failure, or another reason

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point throttledEndTime{};  /// When fetching is allowed again.
    std::chrono::system_clock::time_point fetchTime{};         /// Time of the last successful fetch.
};

/// One value as the service holds it: a text, read through typed views.
class RemoteValue {
public:
    explicit RemoteValue(std::string text) : text_(std::move(text)) {}
    std::optional<int64_t> LongValue() const;    // the text as a whole number; nothing if it is not one
    const std::string& StringValue() const { return text_; }
    std::optional<bool> BooleanValue() const;    // 1/true/t/yes/y/on or 0/false/f/no/n/off/"", any case; else nothing

private:
    std::string text_;
};

using RemoteDefault = std::variant<int64_t, bool, std::string>;
using RemoteDefaults = std::vector<std::pair<std::string, RemoteDefault>>;

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;  // answers later
    virtual void SetDefaults(const RemoteDefaults& defaults) = 0;                          // values for keys without a fetched one
    virtual void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchTaskState)> done) = 0;  // answers later
    virtual FetchInfo Info() const = 0;                                                    // the last fetch's outcome
    virtual void Activate(std::function<void()> done) = 0;                                 // fetched values become active; answers later
    virtual RemoteValue GetValue(const std::string& key) const = 0;                        // active, else default, else ""

    static RemoteConfig* Current();                  // the installed service; nullptr for none
    static void SetCurrent(RemoteConfig* service);   // nullptr to uninstall
};

}  // namespace engine
