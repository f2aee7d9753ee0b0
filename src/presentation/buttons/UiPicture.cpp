/*
 * Assigns a sprite to an image and sizes the image's rectangle from the pixel dimensions of the
 * texture behind the sprite's file. FitHeight measures the sprite already in the image and does
 * nothing without one, so Put has to come first.
 */
#include "presentation/buttons/UiPicture.h"

#include <stdexcept>

#include "platform/render/RenderModule.h"
#include "platform/ui/RectTransform.h"

namespace UiPicture {

void Put(engine::Image& image, const std::shared_ptr<const engine::Sprite>& picture) {
    image.sprite = engine::AssetFor(picture, &engine::Sprite::file);
}

engine::Vec2 NaturalSize(const engine::Sprite& picture) {
    engine::RenderModule* render = engine::RenderModule::Current();
    if (!render) throw std::logic_error("the size of " + picture.file.string() + " needs a render module");
    const engine::SpriteImage& image = render->textures().Image(picture.file);
    return {static_cast<float>(image.width), static_cast<float>(image.height)};
}

void FitHeight(engine::Image& image, float height) {
    if (!image.sprite) return;
    engine::RectTransform* rect = image.GetComponent<engine::RectTransform>();
    if (!rect) throw std::logic_error(image.DebugName() + ": sizing a picture needs a RectTransform on the object");
    const engine::Vec2 size = NaturalSize(*image.sprite);
    // Tested before the division below, which has no usable result for a height of 0.
    if (size.y <= 0) throw std::logic_error(image.sprite->file.string() + " has no height to keep the shape of");
    // With both anchors equal, sizeDelta is the size itself; a 200 × 100 picture at height 50
    // becomes 100 wide.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = {height * size.x / size.y, height};
}

}  // namespace UiPicture
