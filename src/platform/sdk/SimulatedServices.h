#pragma once
// The desktop game's outside services, installed while this lives: the remote configuration from
// a server file (none: offline) and the events file in the data folder.
#include <filesystem>
#include <optional>

#include "platform/sdk/EventLogFile.h"
#include "platform/sdk/SimulatedRemoteConfig.h"

namespace engine {

class SimulatedServices {
public:
    SimulatedServices(const Files& dataFolder, const std::optional<std::filesystem::path>& remoteConfigFile);
    ~SimulatedServices();  // uninstalls them
    SimulatedServices(const SimulatedServices&) = delete;
    SimulatedServices& operator=(const SimulatedServices&) = delete;

private:
    SimulatedRemoteConfig remoteConfig_;
    EventLogFile events_;
};

}  // namespace engine
