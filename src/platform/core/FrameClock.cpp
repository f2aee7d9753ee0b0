/*
 * Measures real frame durations on a steady clock, each from the call before, so a frame must call
 * once.
 */
#include "platform/core/FrameClock.h"

namespace engine {

double RealFrameClock::NextFrameSeconds() {
    auto now = std::chrono::steady_clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return 1.0 / 60.0;
    }
    double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return seconds;
}

}  // namespace engine
