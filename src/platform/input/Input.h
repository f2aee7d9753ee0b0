#pragma once
// The primary pointer and the touches, as game code reads them during a frame. Positions are
// in pixels of the drawable, origin at the top-left corner, y downwards. The InputModule fills
// this at the start of each frame from the window's events or from a scripted feed.
#include <vector>

#include "platform/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static Vec2 pointerPosition() { return state().position; }  // the primary pointer, pixels
    static bool pointerDown() { return state().down; }          // pressed in this frame
    static bool pointerHeld() { return state().held; }          // down now (also in the press frame)
    static bool pointerUp() { return state().up; }              // released in this frame
    static int touchCount() { return static_cast<int>(state().touches.size()); }
    static const Touch& GetTouch(int index) { return state().touches.at(index); }

private:
    friend class InputModule;
    struct State {
        Vec2 position;
        bool down = false, held = false, up = false;
        std::vector<Touch> touches;
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace engine
