#pragma once
// Owning pointers for the SDL objects the backend creates and frees within one call.
#include <SDL.h>

#include <memory>

namespace engine {

struct SdlSurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceFree>;

}  // namespace engine
