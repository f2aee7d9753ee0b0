/*
 * Loads a picture when its path is first asked for; later calls return that same stored asset.
 */
#include "platform/sdk/AdArt.h"

#include <filesystem>

namespace engine {

const Asset<Sprite>& AdArt::Picture(const std::string& path) {
    auto it = loaded_.find(path);
    if (it == loaded_.end())
        it = loaded_.emplace(path, AssetFor(Sprite::Load(std::filesystem::path(PP_CONTENT_DIR) / path), &Sprite::file)).first;
    return it->second;
}

}  // namespace engine
