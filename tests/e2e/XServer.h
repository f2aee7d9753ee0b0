#pragma once
// A private Xvfb server on a display number it picks itself (-displayfd), stopped with this object.
#include <filesystem>
#include <memory>
#include <string>

#include "ChildProcess.h"

namespace e2e {

class XServer {
public:
    /// Starts Xvfb with one screen of width x height x 24 bits; returns once it accepts clients.
    XServer(int width, int height, const std::filesystem::path& logFile);

    const std::string& display() const { return display_; }  // ":N"

private:
    std::unique_ptr<ChildProcess> process_;
    std::string display_;
};

}  // namespace e2e
