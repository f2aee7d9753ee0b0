#pragma once
// Keeps one part of SDL running while any holder lives. SDL and SDL_ttf count their
// initialisations, so every holder may start its part and the last one out stops it.
namespace engine {

class SdlSubsystem {
public:
    enum class Part {
        Base,   // nothing to start; holds SDL's own state (error texts, hints) for offscreen work
        Video,
        Fonts,
    };

    explicit SdlSubsystem(Part part);  // throws RenderError when the part cannot start
    ~SdlSubsystem();                   // the last holder of every part also runs SDL_Quit
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    Part part;
};

}  // namespace engine
