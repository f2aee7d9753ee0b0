/*
 * Fits the logical picture into the output once, at construction, then maps pointer positions back
 * through that fit. A position goes from normalised to window points, to output pixels, to logical
 * pixels, and is then either rejected in the bars or clamped to the picture.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>

namespace engine {

namespace {
// A size of zero or less yields 1 instead of a division by zero.
float Ratio(float a, float b) { return b > 0 ? a / b : 1.0f; }
}  // namespace

Letterbox::Letterbox(Vec2 logicalSize, Vec2 outputPixels, Vec2 windowPoints)
    : logicalSize_(logicalSize),
      windowPoints_(windowPoints),
      pixelsPerPoint_{Ratio(outputPixels.x, windowPoints.x), Ratio(outputPixels.y, windowPoints.y)} {
    // The smaller ratio makes both sides fit: 1080x1920 in a 1920x1080 output gives scale 0.5625,
    // a picture 607.5 wide and a bar of 656.25 on each side.
    scale_ = std::min(Ratio(outputPixels.x, logicalSize.x), Ratio(outputPixels.y, logicalSize.y));
    const Vec2 shown{logicalSize.x * scale_, logicalSize.y * scale_};
    viewport_ = {(outputPixels.x - shown.x) / 2, (outputPixels.y - shown.y) / 2, shown.x, shown.y};
}

Vec2 Letterbox::Unclamped(Vec2 windowPoint) const {
    const Vec2 output{windowPoint.x * pixelsPerPoint_.x, windowPoint.y * pixelsPerPoint_.y};
    // Points in the left or top bar come out negative.
    return {Ratio(output.x - viewport_.x, scale_), Ratio(output.y - viewport_.y, scale_)};
}

// Half-open, so the pixel on the far edge is the bar's: a 1080-wide picture has pixels 0..1079.
bool Letterbox::Inside(Vec2 pixel) const {
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < logicalSize_.x && pixel.y < logicalSize_.y;
}

Vec2 Letterbox::Clamped(Vec2 pixel) const {
    // The inner max keeps the upper limit from falling below 0, which std::clamp does not allow.
    return {std::clamp(pixel.x, 0.0f, std::max(logicalSize_.x - 1, 0.0f)),
            std::clamp(pixel.y, 0.0f, std::max(logicalSize_.y - 1, 0.0f))};
}

std::optional<Vec2> Letterbox::PixelAtPoint(Vec2 windowPoint) const {
    const Vec2 pixel = Unclamped(windowPoint);
    if (!Inside(pixel)) return std::nullopt;
    return pixel;
}

std::optional<Vec2> Letterbox::PixelAtNormalised(Vec2 normalised) const {
    return PixelAtPoint({normalised.x * windowPoints_.x, normalised.y * windowPoints_.y});
}

Vec2 Letterbox::ClampedPixelAtPoint(Vec2 windowPoint) const { return Clamped(Unclamped(windowPoint)); }

Vec2 Letterbox::ClampedPixelAtNormalised(Vec2 normalised) const {
    return ClampedPixelAtPoint({normalised.x * windowPoints_.x, normalised.y * windowPoints_.y});
}

}  // namespace engine
