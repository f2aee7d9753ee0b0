#pragma once
// Runs xdotool against one X display.
#include <string>
#include <vector>

namespace e2e {

class Xdotool {
public:
    explicit Xdotool(std::string display);

    std::string Run(const std::vector<std::string>& args) const;  // its output; a failure throws
    bool Try(const std::vector<std::string>& args, std::string& output) const;  // false when it fails
    const std::string& display() const { return display_; }

private:
    std::string display_;
    std::vector<std::string> env_;
};

}  // namespace e2e
