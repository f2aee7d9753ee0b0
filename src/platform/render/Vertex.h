#pragma once
// One corner of a drawn triangle, in pixel coordinates of the display's target.
#include "platform/core/Math.h"

namespace engine {

struct Vertex {
    Vec2 position;          /// Pixels from the target's top-left corner, y down.
    Color color;            /// Multiplies the texture's colour, or is the colour without one.
    Vec2 uv;                /// Texture coordinate, 0..1 across the texture; unused without one.
};

}  // namespace engine
