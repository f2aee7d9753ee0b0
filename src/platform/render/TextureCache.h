#pragma once
// Loads SVG and PNG art onto a display's renderer and keeps it. An SVG is rasterised at the
// size it will be drawn (rounded up to a size bucket), so art stays crisp at any window size;
// a PNG has one texture, scaled when drawn.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/render/SpriteImage.h"
#include "platform/render/Texture.h"

namespace engine {

class Display;

class TextureCache {
public:
    explicit TextureCache(Display& display);

    const SpriteImage& Image(const std::filesystem::path& file);  // reads the file once; throws RenderError naming it
    const Texture& Get(const std::filesystem::path& file);       // at the natural size
    const Texture& Get(const std::filesystem::path& file, int pixelWidth,
                       int pixelHeight);                         // SVG fitted into the bucketed size; PNG as is
    void Clear();                                                // drops every texture
    void Forget(const std::filesystem::path& file);              // drops that file's, so the next use reads it again
    static int Bucket(int pixels);                               // the size a request is rasterised at
    uint64_t Generation() const { return generation; }           // changes whenever textures are dropped

private:
    struct Entry {
        SpriteImage image;
        std::optional<Texture> natural;
        std::map<std::pair<int, int>, Texture> sized;  // SVG rasterisations by bucketed width, height
    };
    Entry& Load(const std::filesystem::path& file);

    Display& display;
    std::unordered_map<std::string, Entry> entries;
    uint64_t generation = 0;
};

}  // namespace engine
