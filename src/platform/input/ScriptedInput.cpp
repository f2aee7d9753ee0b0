/*
 * Builds a list of steps through chained calls and plays back one per Poll; the cursor tracks
 * where the script's pointer will be while building, not while playing.
 */
#include "platform/input/ScriptedInput.h"

namespace engine {

ScriptedInput& ScriptedInput::Press(Vec2 position) {
    cursor_ = position;
    steps_.push_back({{InputEvent::Kind::Press, 0, position}, false});
    return *this;
}

ScriptedInput& ScriptedInput::MoveTo(Vec2 position, int frames) {
    Vec2 from = cursor_;
    int n = frames < 1 ? 1 : frames;
    // Counting from 1 skips the starting point and ends on the target: x from 0 to 30 in 3 frames
    // sends 10, 20, 30.
    for (int i = 1; i <= n; ++i)
        steps_.push_back({{InputEvent::Kind::Move, 0, Mathf::Lerp(from, position, static_cast<float>(i) / n)}, false});
    cursor_ = position;
    return *this;
}

ScriptedInput& ScriptedInput::Release() {
    steps_.push_back({{InputEvent::Kind::Release, 0, cursor_}, false});
    return *this;
}

ScriptedInput& ScriptedInput::Wait(int frames) {
    for (int i = 0; i < frames; ++i) steps_.push_back({{}, true});
    return *this;
}

void ScriptedInput::Poll(int64_t, std::vector<InputEvent>& out) {
    // One action per frame keeps every press, move and release visible to per-frame code.
    if (next_ >= steps_.size()) return;
    const Step& step = steps_[next_++];
    if (!step.idle) out.push_back(step.event);
}

}  // namespace engine
