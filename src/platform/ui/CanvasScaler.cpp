/*
 * Works out the canvas scale by blending the width and height ratios as logarithms.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/content/TypeBuilder.h"

namespace engine {

float CanvasScaler::ScaleFactor(Vec2 screenPixels) const {
    const float byWidth = std::log(screenPixels.x / referenceResolution.x);
    const float byHeight = std::log(screenPixels.y / referenceResolution.y);
    // Ratios 2 and 0.5 blended halfway cancel out to 1, where a plain average gives 1.25.
    return std::exp(Mathf::Lerp(byWidth, byHeight, matchWidthOrHeight));
}

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
    t.Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

}  // namespace engine
