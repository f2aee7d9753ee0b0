#pragma once
// A short program run to its end, such as one xdotool or import call.
#include <string>
#include <vector>

namespace e2e {

struct CommandResult {
    int exitCode = -1;    // -1 when it did not exit normally
    std::string output;   // stdout and stderr together
};

/// Runs argv[0] (searched on PATH) with the environment `env` and waits for it.
CommandResult RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& env);

/// As RunCommand, but a failure throws with the command line and what it printed.
std::string RunChecked(const std::vector<std::string>& argv, const std::vector<std::string>& env);

}  // namespace e2e
