#pragma once
#include "platform/core/Math.h"

namespace engine {

/// Where a user-interface element is on screen: its rectangle in its own space (canvas units,
/// y up, pivot at the origin) and the map from that space to screen pixels.
struct UiFrame {
    Affine2 toScreen;  // own space to pixels, top-left origin, y down
    Rect rect;

    Rect ScreenBounds() const;                    // the rectangle's axis-aligned bounds, pixels
    bool ContainsScreenPoint(Vec2 pixel) const;   // false for an element scaled to nothing
    Vec2 ScreenToLocal(Vec2 pixel) const;         // own space; assumes the element has a size
};

}  // namespace engine
