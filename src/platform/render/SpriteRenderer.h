#pragma once
// Draws a sprite with its object's world matrix, tinted, optionally mirrored about the pivot.
// SVG art is rasterised at the size it covers on screen, so it stays crisp at any window size.
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Renderable.h"
#include "platform/render/Sprite.h"

namespace engine {

template <class T> class TypeBuilder;

class SpriteRenderer : public Renderable {
public:
    std::shared_ptr<const Sprite> sprite;  /// The picture; nothing is drawn without one.
    Color color = Color::White();          /// Multiplies the picture, alpha included.
    bool flipX = false;                    /// Mirrors left and right about the pivot.
    bool flipY = false;                    /// Mirrors top and bottom about the pivot.
    Vec2 textureOffset;                    /// Scrolls the picture within its rectangle, wrapping; in picture sizes, y up.

    void Draw(RenderContext& context) override;
    std::optional<Rect> PixelBounds(const RenderContext& context) const override;

    static void Reflect(TypeBuilder<SpriteRenderer>& t);

private:
    Affine2 PictureToScreen(const RenderContext& context, Vec2 pictureSize) const;  // picture pixels to target pixels
};

}  // namespace engine
