#pragma once
// A picture uploaded to one display's renderer; owns its SDL texture, so it must be gone
// before that display is. On the software renderer it also keeps its pixels in memory.
#include <optional>

#include "platform/render/TexturePixels.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Texture {
public:
    enum class Filter { Nearest, Linear };

    Texture(SDL_Renderer* renderer, SDL_Surface* surface, Filter filter);  // throws RenderError
    Texture(SDL_Renderer* renderer, int width, int height, const void* rgba, int pitch);  // RGBA bytes, nearest; throws RenderError
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }    // pixels
    int Height() const { return height; }  // pixels
    SDL_Texture* Native() const { return texture; }
    const TexturePixels* Pixels() const { return pixels ? &*pixels : nullptr; }  // software renderer only

private:
    std::optional<TexturePixels> pixels;  // kept before the upload, so a failure to keep them leaks nothing
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

}  // namespace engine
