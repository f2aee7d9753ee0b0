#pragma once
// Holds a windowed game to its frame rate (60 per second unless set) when its renderer has no vsync to do it
// (the software renderer): sleeps out what is left of each 60th of a second. Game loop only.
#include <chrono>

namespace engine {

class Display;

class FramePacer {
public:
    static constexpr int DefaultFramesPerSecond = 60;

    explicit FramePacer(const Display& display);
    bool active() const { return active_; }  // windowed without vsync; offscreen never waits
    void Wait();                             // returns at the start of the next frame slot
    void SetFramesPerSecond(int framesPerSecond);  // > 0

private:
    bool active_;
    int framesPerSecond_ = DefaultFramesPerSecond;
    std::chrono::steady_clock::time_point next_{};
};

}  // namespace engine
