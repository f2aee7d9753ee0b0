#pragma once
// A runtime with a TweenManager and one object, stepped in fixed 1/60 s frames.
#include <cstdint>
#include <functional>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenManager.h"

namespace engine {

struct TweenWorld {
    Runtime runtime;
    TweenManager& tweens = runtime.AddModule<TweenManager>();
    SceneObject& object = runtime.CreateObject("object");

    /// Steps until done() holds after a frame; that frame's number, or −1 after limit frames.
    int64_t StepUntil(const std::function<bool()>& done, int64_t limit = 600) {
        for (int64_t i = 0; i < limit; ++i) {
            runtime.Step();
            if (done()) return Time::frameCount;
        }
        return -1;
    }
    void StepTo(int64_t frame) { runtime.RunFrames(frame - Time::frameCount); }  // until frame has run
};

}  // namespace engine
