#pragma once
#include "platform/core/Math.h"

namespace engine {

/// One raw pointer event from a source: a mouse button or a finger.
struct InputEvent {
    enum class Kind { Press, Move, Release };
    Kind kind = Kind::Move;
    int fingerId = 0;  // 0 is the primary pointer (the mouse, or the first finger)
    Vec2 position;     // pixels, top-left origin
};

}  // namespace engine
