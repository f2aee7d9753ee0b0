#pragma once
// Draws a sprite stretched over its element's rectangle, or a plain rectangle of its colour
// without one. SVG art is rasterised at the size it covers on screen.
#include "platform/content/Asset.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

template <class T> class TypeBuilder;

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };

    Asset<Sprite> sprite;                  /// The picture; a plain rectangle of `color` without one.
    bool preserveAspect = false;           /// Fit the picture inside the rectangle at its own aspect ratio, placed by the pivot.
    Type type = Type::Simple;              /// Filled: only the part `fillAmount` from the left is drawn.
    float fillAmount = 1;                  /// Drawn part of a filled image, 0..1 from the left.

    void SetNativeSize();  // the element's size becomes the picture's natural size in pixels; needs a render module

    void Draw(RenderContext& context, const UiFrame& frame, float groupAlpha) override;
    void AddDrawKey(DrawKey& key) const override;
    std::optional<Rect> PixelBounds(const UiFrame& frame) const override { return frame.ScreenBounds(); }

    static void Reflect(TypeBuilder<Image>& t);

private:
    static Rect FitAspect(Rect rect, float pictureAspect);
};

}  // namespace engine
