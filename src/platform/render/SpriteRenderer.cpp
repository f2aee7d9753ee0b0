#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextureCache.h"

namespace engine {

void SpriteRenderer::Draw(RenderContext& context) {
    if (!sprite) return;
    const SpriteImage& image = context.textures.Image(sprite->file);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const float unit = 1.0f / sprite->pixelsPerUnit;
    // Picture pixels (rows downwards from the top-left) into the object's space, pivot at its origin.
    const Affine2 picture{unit, 0, 0, -unit, -sprite->pivot.x * w * unit, (1 - sprite->pivot.y) * h * unit};
    const Affine2 mirror{flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0};
    const Affine2 toScreen = context.worldToScreen * sceneObject().worldMatrix() * mirror * picture;
    const int pixelWidth = static_cast<int>(std::ceil(toScreen.TransformVector({w, 0}).Length()));
    const int pixelHeight = static_cast<int>(std::ceil(toScreen.TransformVector({0, h}).Length()));
    if (pixelWidth == 0 || pixelHeight == 0) return;
    context.renderer.DrawTexture(context.textures.Get(sprite->file, pixelWidth, pixelHeight), toScreen, {w, h}, color);
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.Property(
         "sprite", [](const SpriteRenderer& r) { return AssetFor(r.sprite, &Sprite::file); },
         [](SpriteRenderer& r, const Asset<Sprite>& a) { r.sprite = a.shared(); })
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace engine
