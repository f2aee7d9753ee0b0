#include "platform/render/SpriteAsset.h"

#include "platform/content/ContentPath.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Runtime.h"

namespace engine {

Asset<Sprite> SpriteAsset::ToAsset(const std::shared_ptr<const Sprite>& sprite) {
    if (!sprite) return {};
    const ContentSystem* content = Runtime::HasCurrent() ? Runtime::Current().FindModule<ContentSystem>() : nullptr;
    const std::filesystem::path root = content ? content->root() : std::filesystem::path(PP_CONTENT_DIR);
    return Asset<Sprite>(ContentPath::Label(sprite->file, root), sprite);
}

std::shared_ptr<const Sprite> SpriteAsset::FromAsset(const Asset<Sprite>& asset) {
    if (!asset) return nullptr;
    // The asset owns its sprite; keeping a copy of the asset keeps the sprite, without copying it.
    auto holder = std::make_shared<const Asset<Sprite>>(asset);
    return std::shared_ptr<const Sprite>(holder, holder->get());
}

}  // namespace engine
