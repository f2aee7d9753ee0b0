/*
 * Builds the exception from SDL's latest error text, so call it before any other SDL call.
 */
#include "platform/render/RenderError.h"

#include <SDL.h>

namespace engine {

RenderError RenderError::FromSdl(const std::string& what) {
    return RenderError(what + ": " + SDL_GetError());
}

}  // namespace engine
