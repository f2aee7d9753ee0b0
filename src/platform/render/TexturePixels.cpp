/*
 * Copies a picture into tightly packed 32-bit pixels. FromSurface converts to RGBA bytes first and
 * hands the result to FromRgba, which does the copying for both.
 */
#include "platform/render/TexturePixels.h"

#include <SDL.h>

#include <cstring>

#include "platform/render/RenderError.h"
#include "platform/render/SdlHandles.h"

namespace engine {

TexturePixels::TexturePixels(int width_, int height_)
    : width(width_), height(height_), pixels(static_cast<size_t>(width_) * height_) {}

TexturePixels TexturePixels::FromSurface(SDL_Surface* surface) {
    // Converted as SDL converts a surface it uploads, so both copies hold the same texels.
    const SurfacePtr converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) throw RenderError::FromSdl("cannot keep a texture's pixels");
    return FromRgba(converted->w, converted->h, converted->pixels, converted->pitch);
}

TexturePixels TexturePixels::FromRgba(int width, int height, const void* rgba, int pitch) {
    TexturePixels kept(width, height);
    const auto* source = static_cast<const unsigned char*>(rgba);
    // Rows are copied singly because the source may pad them: at width 3 and pitch 16, row 1 is
    // read from byte 16 but stored at pixel 3, and the 4 padding bytes are skipped.
    for (int y = 0; y < height; ++y)
        std::memcpy(kept.pixels.data() + static_cast<size_t>(y) * width, source + static_cast<size_t>(y) * pitch,
                    static_cast<size_t>(width) * 4);
    return kept;
}

}  // namespace engine
