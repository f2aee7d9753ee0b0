#pragma once
// A picture for the world: an SVG or PNG art file with its import settings. The settings live
// in an optional file beside the art, named after it with ".json" added ("cup.svg.json"):
//   { "pixelsPerUnit": 100, "pivot": [0.5, 0.5] }
#include <filesystem>
#include <memory>

#include "platform/core/Math.h"

namespace engine {

struct Sprite {
    std::filesystem::path file;  /// The art file, SVG or PNG.
    float pixelsPerUnit = 100;   /// Picture pixels (at its natural size) per world unit.
    Vec2 pivot{0.5f, 0.5f};      /// The point placed on its object, 0..1 from the picture's bottom-left.

    /// Reads the settings beside the art; throws RenderError naming the file and the key.
    static std::shared_ptr<const Sprite> Load(const std::filesystem::path& file);
    static std::filesystem::path SettingsFile(const std::filesystem::path& file);  // "cup.svg" -> "cup.svg.json"
};

}  // namespace engine
