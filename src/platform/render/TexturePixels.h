#pragma once
// A texture's pixels kept in memory beside it, as RGBA bytes row after row (SDL_PIXELFORMAT_RGBA32,
// straight alpha), for drawing it turned on the software renderer without asking SDL per texel.
#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {

class TexturePixels {
public:
    static TexturePixels FromSurface(SDL_Surface* surface);                       // throws RenderError
    static TexturePixels FromRgba(int width, int height, const void* rgba, int pitch);

    int Width() const { return width; }
    int Height() const { return height; }
    const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
    const uint32_t* Data() const { return pixels.data(); }

private:
    TexturePixels(int width, int height);

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

}  // namespace engine
