#pragma once
// The remote-configuration service of the desktop game. The server is a JSON file: an object from
// key to value as the remote project holds them, plus an optional "_simulate" object:
//   {"dependency": "Available" | "UnavailableOther" | ...,   the dependency check's answer
//    "fetch": "success" | "throttled" | "error" | "pending" | "cancelled" | "faulted",
//    "delay": seconds before the fetch answers}
// Without a file there is no server: the fetch fails as it does offline. Answers wait on a worker
// thread and reach the game through the dispatcher, as the real service's do; in the web build,
// which has no threads, a browser timer on the main thread stands in for the worker.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#ifndef __EMSCRIPTEN__
#include <thread>
#endif
#include <vector>

#include "platform/sdk/RemoteConfig.h"

namespace engine {

class SimulatedRemoteConfig : public RemoteConfig {
public:
    enum class FetchOutcome { Success, Throttled, Error, Pending, Cancelled, Faulted };

    /// Reads the server file; std::runtime_error naming the file and key when it cannot be used.
    explicit SimulatedRemoteConfig(const std::optional<std::filesystem::path>& serverFile);
    ~SimulatedRemoteConfig() override;  // answers still waiting are dropped
    SimulatedRemoteConfig(const SimulatedRemoteConfig&) = delete;
    SimulatedRemoteConfig& operator=(const SimulatedRemoteConfig&) = delete;

#ifndef __EMSCRIPTEN__
    void Drain();  // waits until every answer asked for so far has been posted to the dispatcher
#endif

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetDefaults(const RemoteDefaults& defaults) override;
    void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchTaskState)> done) override;
    FetchInfo Info() const override { return info_; }
    void Activate(std::function<void()> done) override;
    RemoteValue GetValue(const std::string& key) const override;

private:
    void Later(std::chrono::milliseconds delay, std::function<void()> answer);  // on the main thread after the delay
    FetchTaskState EndFetch();  // main thread: what the server answered, into the fetch information

    std::map<std::string, std::string> server_;
    DependencyStatus dependency_ = DependencyStatus::Available;
    FetchOutcome outcome_ = FetchOutcome::Error;
    std::chrono::milliseconds delay_{0};

    RemoteDefaults defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    FetchInfo info_;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // posted answers run only while it lives
#ifndef __EMSCRIPTEN__
    std::vector<std::jthread> workers_;
#endif
};

}  // namespace engine
