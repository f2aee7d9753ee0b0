#pragma once
// The game itself, windowed on a given X display, with its own data folder, stopped with this object.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace e2e {

class GameProcess {
public:
    /// Starts `program` with --data-dir dataDir and `flags`, its stdout and stderr going to
    /// `output`; audio goes to SDL's dummy driver.
    GameProcess(const std::filesystem::path& program, const std::string& display, const std::filesystem::path& dataDir,
                const std::vector<std::string>& flags, const std::filesystem::path& output);

    std::filesystem::path logFile() const { return dataDir_ / "log.txt"; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    /// Null while it runs; once it has ended, how.
    std::optional<std::string> Ended() { return process_->Ended(); }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace e2e
