#pragma once
// A program started in the background and stopped by its process id when this object goes,
// whatever way the test ends. The child also gets SIGTERM if the test process itself dies, so a
// killed test run leaves nothing behind.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class ChildProcess {
public:
    /// Starts argv[0] (searched on PATH) with exactly the environment `env` ("NAME=value"),
    /// stdout and stderr appended to `output`. `inheritedFd`, when given, stays open in the child.
    ChildProcess(std::vector<std::string> argv, std::vector<std::string> env, const std::filesystem::path& output,
                 std::optional<int> inheritedFd = std::nullopt);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    const std::string& name() const { return argv_.front(); }
    /// Null while it runs; once it has ended, how ("exit code 1", "signal 11").
    std::optional<std::string> Ended();
    void Stop();  // SIGTERM, then SIGKILL if it is still there after a few seconds; waits for it

private:
    std::vector<std::string> argv_;
    pid_t pid_ = -1;
    std::optional<std::string> ended_;
};

/// The environment of this process, less the variables named, plus `extra` ("NAME=value").
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& removed, const std::vector<std::string>& extra);

}  // namespace e2e
