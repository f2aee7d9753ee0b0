/*
 * Converts between an element's own space and screen pixels: the bounds map the corners forward,
 * while hit tests map the pixel back and compare in the unturned rectangle.
 */
#include "platform/ui/UiFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect UiFrame::ScreenBounds() const {
    // Once the map turns or flips, the extremes can come from different corners: a 2 by 2 square
    // turned 45 degrees gets bounds about 2.83 on a side.
    const Vec2 corners[] = {toScreen.TransformPoint({rect.x, rect.y}),
                            toScreen.TransformPoint({rect.x + rect.width, rect.y}),
                            toScreen.TransformPoint({rect.x + rect.width, rect.y + rect.height}),
                            toScreen.TransformPoint({rect.x, rect.y + rect.height})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool UiFrame::ContainsScreenPoint(Vec2 pixel) const {
    // A singular map would send every pixel to one point that may lie inside the rectangle.
    if (std::abs(toScreen.a * toScreen.d - toScreen.b * toScreen.c) < 1e-8f) return false;
    return rect.Contains(ScreenToLocal(pixel));
}

Vec2 UiFrame::ScreenToLocal(Vec2 pixel) const { return toScreen.Inverse().TransformPoint(pixel); }

}  // namespace engine
