/*
 * Builds the simulated services and publishes them through the static SetCurrent calls, with
 * events_ serving analytics, attribution and advert revenue. The destructor withdraws all four
 * before the members are destroyed.
 */
#include "platform/sdk/SimulatedServices.h"

namespace engine {

SimulatedServices::SimulatedServices(const Files& dataFolder, const std::optional<std::filesystem::path>& remoteConfigFile)
    : remoteConfig_(remoteConfigFile), events_(dataFolder) {
    RemoteConfig::SetCurrent(&remoteConfig_);
    Analytics::SetCurrent(&events_);
    Attribution::SetCurrent(&events_);
    AdRevenue::SetCurrent(&events_);
}

SimulatedServices::~SimulatedServices() {
    RemoteConfig::SetCurrent(nullptr);
    Analytics::SetCurrent(nullptr);
    Attribution::SetCurrent(nullptr);
    AdRevenue::SetCurrent(nullptr);
}

}  // namespace engine
