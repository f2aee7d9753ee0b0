/*
 * Uploads pixels to an SDL texture and owns the result. Both constructors first keep a copy of the
 * pixels if the renderer is the software one, then create the texture and set its blending and
 * scaling. Moves hand the texture over and leave null behind, so it is destroyed once.
 */
#include "platform/render/Texture.h"

#include <SDL.h>

#include <cstring>
#include <string>
#include <utility>

#include "platform/render/RenderError.h"

namespace engine {

namespace {

// Goes by the name SDL reports for the renderer; a failed query counts as not software, so no
// pixels are kept.
bool Software(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0;
}

std::optional<TexturePixels> KeptPixels(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!Software(renderer)) return std::nullopt;
    return TexturePixels::FromSurface(surface);
}

std::optional<TexturePixels> KeptPixels(SDL_Renderer* renderer, int width, int height, const void* rgba, int pitch) {
    if (!Software(renderer)) return std::nullopt;
    return TexturePixels::FromRgba(width, height, rgba, pitch);
}

}  // namespace

// The surface is only read and stays the caller's to free.
Texture::Texture(SDL_Renderer* renderer, SDL_Surface* surface, Filter filter)
    : pixels(KeptPixels(renderer, surface)), texture(SDL_CreateTextureFromSurface(renderer, surface)) {
    if (!texture) throw RenderError::FromSdl("cannot upload a texture");
    width = surface->w;
    height = surface->h;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, filter == Filter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

Texture::Texture(SDL_Renderer* renderer, int width_, int height_, const void* rgba, int pitch)
    : pixels(KeptPixels(renderer, width_, height_, rgba, pitch)),
      texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_)),
      width(width_),
      height(height_) {
    if (!texture) throw RenderError::FromSdl("cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " texture");
    // The null rectangle means the whole texture; pitch is the number of bytes from one source row
    // to the next.
    if (SDL_UpdateTexture(texture, nullptr, rgba, pitch) != 0) {
        // The destructor does not run for an object whose constructor throws, so the texture has
        // to be freed here.
        SDL_DestroyTexture(std::exchange(texture, nullptr));
        throw RenderError::FromSdl("cannot upload a texture");
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
}

Texture::~Texture() {
    if (texture) SDL_DestroyTexture(texture);
}

Texture::Texture(Texture&& other) noexcept
    : pixels(std::move(other.pixels)),
      texture(std::exchange(other.texture, nullptr)),
      width(other.width),
      height(other.height) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    // Without this test, self-assignment would destroy the texture and then keep nothing.
    if (this != &other) {
        if (texture) SDL_DestroyTexture(texture);
        pixels = std::move(other.pixels);
        texture = std::exchange(other.texture, nullptr);
        width = other.width;
        height = other.height;
    }
    return *this;
}

}  // namespace engine
