/*
 * Puts the program name before the arguments and runs the command with DISPLAY set to the chosen
 * server.
 */
#include "Xdotool.h"

#include "ChildProcess.h"
#include "Command.h"

namespace e2e {

namespace {

std::vector<std::string> Line(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

}  // namespace

// env_ reads display_, not the moved-from parameter, and relies on display_ being declared first
// in the class.
Xdotool::Xdotool(std::string display) : display_(std::move(display)), env_(EnvironmentWith({}, {"DISPLAY=" + display_})) {}

std::string Xdotool::Run(const std::vector<std::string>& args) const { return RunChecked(Line(args), env_); }

bool Xdotool::Try(const std::vector<std::string>& args, std::string& output) const {
    CommandResult result = RunCommand(Line(args), env_);
    // Filled on failure as well, so the caller sees what was printed either way.
    output = result.output;
    return result.exitCode == 0;
}

}  // namespace e2e
