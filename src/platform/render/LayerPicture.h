#pragma once
// A drawing kept as pixels: the bounds of what was drawn as one texture, and where on the target
// it goes as strips of tiles. Empty tiles are left out; strips whose every pixel is opaque are
// marked so they can be copied without blending.
#include <optional>
#include <vector>

#include "platform/render/Texture.h"

namespace engine {

/// One strip of tiles: a rectangle of the target, in pixels, and whether it is wholly opaque.
struct LayerSpan {
    int x = 0, y = 0, width = 0, height = 0;
    bool opaque = false;
};

struct LayerPicture {
    std::optional<Texture> texture;  // none when nothing was drawn
    int x = 0, y = 0;                // where the texture's top-left corner lies on the target
    std::vector<LayerSpan> spans;
};

}  // namespace engine
