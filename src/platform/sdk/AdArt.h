#pragma once
// The simulated SDK's own pictures: SVG files under the game's content folder (art/ads/), found
// by their content path and loaded once each.
#include <map>
#include <string>

#include "platform/content/Asset.h"
#include "platform/render/Sprite.h"

namespace engine {

class AdArt {
public:
    static constexpr const char* kButton = "art/ads/button.svg";      // a white pill, tinted per use
    static constexpr const char* kCollapse = "art/ads/collapse.svg";  // the collapse control of an expanded banner

    const Asset<Sprite>& Picture(const std::string& path);  // "art/ads/x.svg"; throws RenderError naming a missing file

private:
    std::map<std::string, Asset<Sprite>> loaded_;
};

}  // namespace engine
