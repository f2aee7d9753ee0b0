#pragma once
// A scripted pointer for tests and level bots: press, move along a path over N frames,
// release and wait, in pixels. Actions run one after another from the frame the script starts.
#include <cstdint>
#include <vector>

#include "platform/input/InputSource.h"

namespace engine {

class ScriptedInput final : public InputSource {
public:
    ScriptedInput& Press(Vec2 position);                      // the primary pointer goes down
    ScriptedInput& MoveTo(Vec2 position, int frames);         // straight line, one step per frame (frames >= 1)
    ScriptedInput& Release();                                 // the primary pointer goes up where it is
    ScriptedInput& Wait(int frames);                          // nothing happens for that many frames
    ScriptedInput& Tap(Vec2 position) { return Press(position).Release(); }

    bool finished() const { return next_ >= steps_.size(); }  // every action has been sent
    void Poll(int64_t frame, std::vector<InputEvent>& out) override;

private:
    struct Step {
        InputEvent event;
        bool idle = false;  // a frame with nothing to send
    };
    std::vector<Step> steps_;
    size_t next_ = 0;
    Vec2 cursor_;
};

}  // namespace engine
