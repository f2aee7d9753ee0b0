#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

template <class T> class TypeBuilder;

/// Scales the canvas on its object with the screen: the screen is designed at a reference
/// resolution, and its width, its height or a blend of the two decides the scale.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1080, 1920};  /// Canvas units the screens are designed for.
    float matchWidthOrHeight = 0;          /// 0: the width decides the scale, 1: the height; between, a geometric blend.

    float ScaleFactor(Vec2 screenPixels) const;  // screen pixels per canvas unit

    static void Reflect(TypeBuilder<CanvasScaler>& t);
};

}  // namespace engine
