/*
 * Spaces frames by sleeping until a deadline that moves on one slot per Wait. Whether to sleep at
 * all is decided once, at construction.
 */
#include "platform/render/FramePacer.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "platform/render/Display.h"

namespace engine {

namespace {
// A failed query counts as no vsync, so the pacer then does the waiting.
bool PresentsWithVsync(const Display& display) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(display.Native(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}
}  // namespace

FramePacer::FramePacer(const Display& display) : active_(display.IsWindowed() && !PresentsWithVsync(display)) {}

void FramePacer::SetFramesPerSecond(int framesPerSecond) {
    if (framesPerSecond <= 0) throw std::invalid_argument("frame rate " + std::to_string(framesPerSecond) + " is not positive");
    framesPerSecond_ = framesPerSecond;
}

void FramePacer::Wait() {
    if (!active_) return;
    const auto slot = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond_));
    const auto now = std::chrono::steady_clock::now();
    // A frame that ran long starts a fresh schedule rather than racing to catch up.
    if (next_ <= now) {
        // The first call normally lands here too, because next_ starts at the clock's epoch.
        next_ = now + slot;
        return;
    }
    std::this_thread::sleep_until(next_);
    // Steps from the deadline, not from the wake-up time, so late wake-ups don't add up: at 60
    // frames per second, waking 1 ms late leaves about 15.7 ms to the next deadline.
    next_ += slot;
}

}  // namespace engine
