/*
 * Holds one waiting callback for each of the three asynchronous steps: dependency check, fetch and
 * activation. The test ends a step with the matching Answer or End method, and starting the same
 * step again before that replaces its callback. Ending a fetch or an activation changes no values;
 * the test edits activeValues itself.
 */
#include "platform/sdk/ScriptedRemoteConfig.h"

#include <stdexcept>

#include "platform/sdk/RemoteDefaultText.h"

namespace engine {

namespace {

template <class F, class... A>
void RunOnce(F& callback, const char* what, A... args) {
    if (!callback) throw std::logic_error(std::string("no ") + what + " is waiting for an answer");
    // The callback is moved out and the member cleared before the call, so the callback can start
    // the same step again without its new callback being wiped afterwards.
    auto call = std::move(callback);
    callback = nullptr;
    call(args...);
}

}  // namespace

ScriptedRemoteConfig::ScriptedRemoteConfig() { RemoteConfig::SetCurrent(this); }

ScriptedRemoteConfig::~ScriptedRemoteConfig() {
    if (RemoteConfig::Current() == this) RemoteConfig::SetCurrent(nullptr);
}

void ScriptedRemoteConfig::AnswerDependencies(DependencyStatus status) { RunOnce(dependencyDone_, "dependency check", status); }
void ScriptedRemoteConfig::EndFetch(FetchTaskState state) { RunOnce(fetchDone_, "fetch", state); }
void ScriptedRemoteConfig::EndActivate() { RunOnce(activateDone_, "activation"); }

void ScriptedRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    ++dependencyChecks;
    dependencyDone_ = std::move(done);
}

void ScriptedRemoteConfig::SetDefaults(const RemoteDefaults& defaults) { defaultsSet.push_back(defaults); }

void ScriptedRemoteConfig::Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchTaskState)> done) {
    fetches.push_back(cacheExpiration);
    fetchDone_ = std::move(done);
}

void ScriptedRemoteConfig::Activate(std::function<void()> done) {
    ++activations;
    activateDone_ = std::move(done);
}

RemoteValue ScriptedRemoteConfig::GetValue(const std::string& key) const {
    if (auto it = activeValues.find(key); it != activeValues.end()) return RemoteValue(it->second);
    // Only the latest SetDefaults map counts; maps are not merged. After {a: 1} and then {b: 2},
    // asking for "a" gives empty text.
    return RemoteValue(RemoteDefaultText(defaultsSet.empty() ? RemoteDefaults{} : defaultsSet.back(), key));
}

}  // namespace engine
