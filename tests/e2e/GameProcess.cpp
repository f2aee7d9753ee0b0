#include "GameProcess.h"

namespace e2e {

GameProcess::GameProcess(const std::filesystem::path& program, const std::string& display,
                         const std::filesystem::path& dataDir, const std::vector<std::string>& flags,
                         const std::filesystem::path& output)
    : dataDir_(dataDir) {
    std::vector<std::string> argv{program.string(), "--data-dir", dataDir.string()};
    argv.insert(argv.end(), flags.begin(), flags.end());
    // A video driver or Wayland display from the caller's environment would take the window elsewhere.
    std::vector<std::string> env = EnvironmentWith({"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"},
                                                   {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy"});
    process_ = std::make_unique<ChildProcess>(argv, env, output);
}

}  // namespace e2e
