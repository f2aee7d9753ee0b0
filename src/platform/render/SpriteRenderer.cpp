/*
 * Draws a sprite by chaining one transform from picture pixels to the screen and using it for the
 * bounds, the texture size and the corners alike. Draw asks the texture cache for the picture's
 * natural size, measures how many pixels it covers on screen, and fetches a texture for that size.
 * Without scrolling the texture goes out as a single quad; with a texture offset the picture is
 * cut where the texture wraps and sent as a batch of triangles.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextureCache.h"

namespace engine {

namespace {

/// A stretch of the picture along one axis (0..1) and the stretch of the texture it shows.
struct Span {
    float from, to, texFrom, texTo;
};

// For a shift of 0.25, the first 0.75 of the picture shows texture 0.25..1 and the last 0.25 shows
// texture 0..0.25. A shift of 0 makes the second span empty.
std::array<Span, 2> WrappedSpans(float shift) {  // shift in 0..1
    return {Span{0, 1 - shift, shift, 1}, Span{1 - shift, 1, 0, shift}};
}

}  // namespace

// Example: a 200 by 100 picture at 100 pixels per unit with a centred pivot puts its top-left
// pixel corner at (-1, 0.5) and its bottom-right at (1, -0.5) in the object's space.
Affine2 SpriteRenderer::PictureToScreen(const RenderContext& context, Vec2 pictureSize) const {
    const float unit = 1.0f / sprite->pixelsPerUnit;
    // Picture pixels (rows downwards from the top-left) into the object's space, pivot at its origin.
    const Affine2 picture{unit, 0, 0, -unit, -sprite->pivot.x * pictureSize.x * unit, (1 - sprite->pivot.y) * pictureSize.y * unit};
    const Affine2 mirror{flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0};
    // The rightmost matrix applies first. The mirror must come after picture, which has moved the
    // pivot to the origin, and before the world matrix, or the flip would turn about another
    // point.
    return context.worldToScreen * sceneObject().worldMatrix() * mirror * picture;
}

std::optional<Rect> SpriteRenderer::PixelBounds(const RenderContext& context) const {
    if (!sprite) return std::nullopt;
    const SpriteImage& image = context.textures.Image(sprite->file);
    const Vec2 size{static_cast<float>(image.width), static_cast<float>(image.height)};
    const Affine2 toScreen = PictureToScreen(context, size);
    const std::array<Vec2, 4> corners{toScreen.TransformPoint({0, 0}), toScreen.TransformPoint({size.x, 0}),
                                      toScreen.TransformPoint(size), toScreen.TransformPoint({0, size.y})};
    // All four corners are needed: under rotation or mirroring any of them may be the extreme one,
    // and the result is the upright box around them.
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

void SpriteRenderer::Draw(RenderContext& context) {
    if (!sprite) return;
    const SpriteImage& image = context.textures.Image(sprite->file);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const Affine2 toScreen = PictureToScreen(context, {w, h});
    // Measuring the transformed edges gives the covered size whatever the rotation. Rounding up
    // keeps a sprite thinner than a pixel at 1, so 0 arises only when an edge has collapsed
    // completely.
    const int pixelWidth = static_cast<int>(std::ceil(toScreen.TransformVector({w, 0}).Length()));
    const int pixelHeight = static_cast<int>(std::ceil(toScreen.TransformVector({0, h}).Length()));
    if (pixelWidth == 0 || pixelHeight == 0) return;
    const Texture& texture = context.textures.Get(sprite->file, pixelWidth, pixelHeight);
    // The offset counts y upwards while picture rows run downwards.
    const Vec2 shift{textureOffset.x - std::floor(textureOffset.x), -textureOffset.y - std::floor(-textureOffset.y)};
    if (shift == Vec2{}) {
        context.renderer.DrawTexture(texture, toScreen, {w, h}, color);
        return;
    }
    // Wrapped: each axis splits into the part showing the texture's rest and the part showing its start.
    const std::array<Span, 2> columns = WrappedSpans(shift.x), rows = WrappedSpans(shift.y);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (const Span& column : columns) {
        for (const Span& row : rows) {
            // Skips the empty span of an axis that does not scroll, so scrolling along one axis
            // gives two quads and along both gives four.
            if (column.from == column.to || row.from == row.to) continue;
            const int first = static_cast<int>(vertices.size());
            for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                const Vec2 picture{(x ? column.to : column.from) * w, (y ? row.to : row.from) * h};
                const Vec2 uv{x ? column.texTo : column.texFrom, y ? row.texTo : row.texFrom};
                vertices.push_back({toScreen.TransformPoint(picture), color, uv});
            }
            // Two triangles share the diagonal from the quad's first corner to its third, so the
            // corner order in the loop above must go round the quad.
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    context.renderer.DrawTriangles(&texture, vertices, indices);
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    // The member is a shared pointer while content names an asset, so this needs a getter and
    // setter pair instead of a plain field.
    t.Property(
         "sprite", [](const SpriteRenderer& r) { return AssetFor(r.sprite, &Sprite::file); },
         [](SpriteRenderer& r, const Asset<Sprite>& a) { r.sprite = a.shared(); })
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("textureOffset", &SpriteRenderer::textureOffset);
}

}  // namespace engine
