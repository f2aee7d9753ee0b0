#pragma once
// What is known about one art file once it has been read.
#include <filesystem>

namespace engine {

struct SpriteImage {
    std::filesystem::path file;
    int width = 0;        /// Natural width in pixels: the SVG's declared width, or the PNG's.
    int height = 0;       /// Natural height in pixels.
    bool vector = false;  /// SVG: rasterised afresh for each size it is drawn at.
};

}  // namespace engine
