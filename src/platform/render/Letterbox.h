#pragma once
// Where the logical picture sits in a window whose shape differs from it: scaled to fit, centred,
// with bars on the two sides that are left over. Pointer positions come in window points (mouse)
// or normalised to the window (touch); both find their logical pixel through the same rule, and
// a point in a bar belongs to no pixel.
#include <optional>

#include "platform/core/Math.h"

namespace engine {

class Letterbox {
public:
    /// logicalSize: the picture in its own pixels; outputPixels: the window's drawable in pixels;
    /// windowPoints: the window in the points its pointer events use (fewer than pixels on a
    /// high-density display).
    Letterbox(Vec2 logicalSize, Vec2 outputPixels, Vec2 windowPoints);

    const Rect& viewport() const { return viewport_; }  // the picture in output pixels
    float scale() const { return scale_; }              // output pixels per logical pixel

    std::optional<Vec2> PixelAtPoint(Vec2 windowPoint) const;       // nothing in the bars
    std::optional<Vec2> PixelAtNormalised(Vec2 normalised) const;   // 0..1 across the window
    Vec2 ClampedPixelAtPoint(Vec2 windowPoint) const;               // the nearest picture pixel
    Vec2 ClampedPixelAtNormalised(Vec2 normalised) const;

private:
    Vec2 Unclamped(Vec2 windowPoint) const;
    bool Inside(Vec2 pixel) const;
    Vec2 Clamped(Vec2 pixel) const;

    Vec2 logicalSize_;
    Vec2 windowPoints_;
    Vec2 pixelsPerPoint_;
    Rect viewport_;
    float scale_ = 1;
};

}  // namespace engine
