#pragma once
// Holds a windowed game to 60 frames per second when its renderer has no vsync to do it
// (the software renderer): sleeps out what is left of each 60th of a second. Game loop only.
#include <chrono>

namespace engine {

class Display;

class FramePacer {
public:
    static constexpr double FramesPerSecond = 60;

    explicit FramePacer(const Display& display);
    bool active() const { return active_; }  // windowed without vsync; offscreen never waits
    void Wait();                             // returns at the start of the next frame slot

private:
    bool active_;
    std::chrono::steady_clock::time_point next_{};
};

}  // namespace engine
