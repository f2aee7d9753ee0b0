#pragma once
// The game's top-level X window, found by its title.
#include <chrono>
#include <string>

#include "Geometry.h"
#include "Xdotool.h"

namespace e2e {

class GameWindow {
public:
    /// Waits up to `timeout` for a mapped window titled exactly `title`.
    static GameWindow Find(const Xdotool& xdotool, const std::string& title, std::chrono::milliseconds timeout);

    const std::string& id() const { return id_; }
    Size size() const;            // as the X server has it now
    void Resize(Size size) const; // returns once the server reports the new size

private:
    GameWindow(const Xdotool& xdotool, std::string id) : xdotool_(&xdotool), id_(std::move(id)) {}

    const Xdotool* xdotool_;
    std::string id_;
};

}  // namespace e2e
