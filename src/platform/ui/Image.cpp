/*
 * Draws a sprite, or a plain coloured rectangle when there is none, into an element's frame. Draw
 * narrows the rectangle in steps, first to the picture's aspect and then to the filled part,
 * before mapping its corners to the screen and asking the texture cache for a texture of the size
 * needed there.
 */
#include "platform/ui/Image.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/DrawKey.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) throw std::logic_error(DebugName() + ": SetNativeSize needs a RectTransform on the object");
    RenderModule* render = RenderModule::Current();
    if (!render) throw std::logic_error(DebugName() + ": SetNativeSize needs a render module to read the picture's size");
    const SpriteImage& image = render->textures().Image(sprite->file);
    // With both anchors at one point the rectangle no longer stretches with its parent, so
    // sizeDelta alone gives its size.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = {static_cast<float>(image.width), static_cast<float>(image.height)};
}

// Shrinks the axis that is too long and keeps the pivot at the same fraction of the result. A 200
// by 100 rectangle at x -100 with aspect 1 has pivot 0.5, so it becomes 100 wide at x -50. Sizes
// or aspects of zero or less come back unchanged, which also avoids dividing by zero.
Rect Image::FitAspect(Rect rect, float pictureAspect) {
    if (rect.width <= 0 || rect.height <= 0 || pictureAspect <= 0) return rect;
    // The rectangle's own space has the pivot at its origin, so the pivot is where 0 lies across it.
    const Vec2 pivot{-rect.x / rect.width, -rect.y / rect.height};
    if (rect.width / rect.height > pictureAspect) {
        const float width = rect.height * pictureAspect;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    } else {
        const float height = rect.width / pictureAspect;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    }
    return rect;
}

void Image::Draw(RenderContext& context, const UiFrame& frame, float groupAlpha) {
    const Color tint = DrawColor(groupAlpha);
    // Leaves before any picture is looked up, so a fully faded image costs no texture work.
    if (tint.a <= 0) return;
    Rect area = frame.rect;
    const SpriteImage* image = sprite ? &context.textures.Image(sprite->file) : nullptr;
    if (image && preserveAspect && image->height > 0)
        area = FitAspect(area, static_cast<float>(image->width) / static_cast<float>(image->height));
    const float fill = type == Type::Filled ? Mathf::Clamp01(fillAmount) : 1.0f;
    // Kept from before the fill cut, so the texture size requested below does not change as the
    // fill moves.
    const float fullWidth = area.width;
    area.width *= fill;
    if (area.width <= 0 || area.height <= 0) return;
    const Affine2& m = frame.toScreen;
    // The y axis points up here: the top corners lie at y plus height.
    const Quad corners{m.TransformPoint({area.x, area.y + area.height}),
                       m.TransformPoint({area.x + area.width, area.y + area.height}),
                       m.TransformPoint({area.x + area.width, area.y}), m.TransformPoint({area.x, area.y})};
    if (!image) {
        const std::array<Vec2, 4> outline{corners.topLeft, corners.topRight, corners.bottomRight, corners.bottomLeft};
        context.renderer.FillPolygon(outline, tint);
        return;
    }
    // Measures the edges after the transform, so 100 units at scale 1.5 ask for 150 pixels; an
    // edge scaled to nothing ends the draw below.
    const int pixelWidth = static_cast<int>(std::ceil(m.TransformVector({fullWidth, 0}).Length()));
    const int pixelHeight = static_cast<int>(std::ceil(m.TransformVector({0, area.height}).Length()));
    if (pixelWidth == 0 || pixelHeight == 0) return;
    const Texture& texture = context.textures.Get(sprite->file, pixelWidth, pixelHeight);
    if (fill >= 1) {
        context.renderer.DrawTexture(texture, corners, tint);
        return;
    }
    // The right-hand texture coordinate stops at the fill, so a fill of 0.25 shows the left
    // quarter of the picture instead of squeezing all of it in.
    const std::array<Vertex, 4> vertices{Vertex{corners.topLeft, tint, {0, 0}}, Vertex{corners.topRight, tint, {fill, 0}},
                                         Vertex{corners.bottomRight, tint, {fill, 1}},
                                         Vertex{corners.bottomLeft, tint, {0, 1}}};
    // Two triangles that share the diagonal from top left to bottom right.
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    context.renderer.DrawTriangles(&texture, vertices, indices);
}

// Adds the fields that Draw reads from the image itself; the frame and group alpha are arguments
// of Draw and stay out.
void Image::AddDrawKey(DrawKey& key) const {
    Graphic::AddDrawKey(key);
    key.Add(sprite ? std::string_view(sprite->file.native()) : std::string_view());
    key.Add(static_cast<uint64_t>(preserveAspect)).Add(static_cast<uint64_t>(type)).Add(fillAmount);
}

void Image::Reflect(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("type", &Image::type)
        .Field("fillAmount", &Image::fillAmount)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

}  // namespace engine
