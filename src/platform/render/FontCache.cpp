/*
 * Keeps one open Font per pair of weight and pixel size, opening it on the first request and
 * returning the same object afterwards.
 */
#include "platform/render/FontCache.h"

#include <tuple>

namespace engine {

FontCache::FontCache(std::filesystem::path regularFile_, std::filesystem::path boldFile_)
    : regularFile(std::move(regularFile_)), boldFile(std::move(boldFile_)) {}

const Font& FontCache::Get(FontWeight weight, int pixelSize) {
    const std::pair key{weight, pixelSize};
    if (auto found = fonts.find(key); found != fonts.end()) return found->second;
    // Built in place because Font cannot be copied. References stay valid as the map grows, since
    // its nodes don't move.
    return fonts
        .emplace(std::piecewise_construct, std::forward_as_tuple(key),
                 std::forward_as_tuple(weight == FontWeight::Bold ? boldFile : regularFile, pixelSize))
        .first->second;
}

}  // namespace engine
