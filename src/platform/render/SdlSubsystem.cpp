#include "platform/render/SdlSubsystem.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/render/RenderError.h"

namespace engine {

namespace {
int holders = 0;  // all parts together, so SDL_Quit runs once nothing of ours is left
}

SdlSubsystem::SdlSubsystem(Part part_) : part(part_) {
    if (part == Part::Video && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw RenderError::FromSdl("cannot start SDL video");
    if (part == Part::Fonts && TTF_Init() != 0) throw RenderError::FromSdl("cannot start SDL_ttf");
    ++holders;
}

SdlSubsystem::~SdlSubsystem() {
    if (part == Part::Video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (part == Part::Fonts) TTF_Quit();
    // Audio or input may still run SDL parts of their own; only a fully idle SDL is quit.
    if (--holders == 0 && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace engine
