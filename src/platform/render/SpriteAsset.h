#pragma once
// Content names a sprite by its art file ("art/cup.svg", an Asset<Sprite>); drawing components
// hold the shared sprite itself. These convert between the two for their content fields.
#include <memory>

#include "platform/content/Asset.h"
#include "platform/render/Sprite.h"

namespace engine {

class SpriteAsset {
public:
    static Asset<Sprite> ToAsset(const std::shared_ptr<const Sprite>& sprite);  // named under the current content root
    static std::shared_ptr<const Sprite> FromAsset(const Asset<Sprite>& asset);  // shares the loaded sprite; null for none
};

}  // namespace engine
