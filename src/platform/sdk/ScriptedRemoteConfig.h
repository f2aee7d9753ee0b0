#pragma once
// A remote-configuration service for tests: it records every call, answers only when the test
// says so, and serves the values and fetch information the test sets. Installs itself while it lives.
#include <map>
#include <vector>

#include "platform/sdk/RemoteConfig.h"

namespace engine {

class ScriptedRemoteConfig : public RemoteConfig {
public:
    ScriptedRemoteConfig();            // becomes the current service
    ~ScriptedRemoteConfig() override;  // uninstalls itself
    ScriptedRemoteConfig(const ScriptedRemoteConfig&) = delete;
    ScriptedRemoteConfig& operator=(const ScriptedRemoteConfig&) = delete;

    // What the game asked for.
    int dependencyChecks = 0;
    std::vector<RemoteDefaults> defaultsSet;            /// Each SetDefaults call's map.
    std::vector<std::chrono::seconds> fetches;          /// Each Fetch call's cache expiration.
    int activations = 0;

    // What the service answers.
    FetchInfo info;                                     /// Returned by Info.
    std::map<std::string, std::string> activeValues;    /// Served by GetValue; other keys give the default.

    void AnswerDependencies(DependencyStatus status);   // runs the waiting dependency callback
    void EndFetch(FetchTaskState state);                // runs the waiting fetch callback
    void EndActivate();                                 // runs the waiting activation callback

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetDefaults(const RemoteDefaults& defaults) override;
    void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchTaskState)> done) override;
    FetchInfo Info() const override { return info; }
    void Activate(std::function<void()> done) override;
    RemoteValue GetValue(const std::string& key) const override;

private:
    std::function<void(DependencyStatus)> dependencyDone_;
    std::function<void(FetchTaskState)> fetchDone_;
    std::function<void()> activateDone_;
};

}  // namespace engine
