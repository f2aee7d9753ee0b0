#pragma once
// Putting a level's or an item's picture into a user-interface image and sizing the image from
// the picture's own pixel size. Sizing reads the picture through the render module.
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace UiPicture {

void Put(engine::Image& image, const std::shared_ptr<const engine::Sprite>& picture);  // the image draws it
engine::Vec2 NaturalSize(const engine::Sprite& picture);  // pixels; throws std::logic_error without a render module
void FitHeight(engine::Image& image, float height);        // that height, the width keeping the picture's shape

}  // namespace UiPicture
