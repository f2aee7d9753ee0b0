#pragma once
// Where frames are drawn: a resizable window (with a display) or an offscreen RGBA surface
// (headless, no video driver needed). Both read back their pixels for screenshots and tests.
// A window given a logical size draws into a picture of that size, which each present scales
// into the window, letterboxed; pointer positions find their pixel through the same letterbox.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Letterbox.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SdlSubsystem;

struct WindowSettings {
    std::string title = "Pull & Pour";
    int width = 540;   /// Window width in points.
    int height = 960;  /// Window height in points.
};

class Display {
public:
    static bool DisplayAvailable();  // DISPLAY or WAYLAND_DISPLAY is set
    static std::unique_ptr<Display> OpenWindow(const WindowSettings& settings = {});  // throws RenderError
    static std::unique_ptr<Display> CreateOffscreen(int pixelWidth, int pixelHeight);  // throws RenderError
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool IsWindowed() const { return window != nullptr; }
    int PixelWidth() const;                // width of the picture drawn, pixels (the logical size when set)
    int PixelHeight() const;               // height of the picture drawn, pixels
    int WindowWidth() const;               // window width in points; the pixel width offscreen
    int WindowHeight() const;              // window height in points; the pixel height offscreen
    Letterbox PointerMapping() const;      // from window points to the picture's pixels
    std::string RendererName() const;      // "software", "opengl", ...
    void Resize(int pixelWidth, int pixelHeight);  // offscreen only; clears to transparent, resets the clip
    void SetLogicalSize(int width, int height);    // windowed: draw a picture of this size, letterboxed into the window; offscreen: Resize
    void SetFullscreen(bool fullscreen);           // windowed only; the desktop's resolution
    void Present();                        // shows the frame

    void Screenshot(const std::filesystem::path& file) const;  // PNG of the current target; throws RenderError
    Color ReadPixel(int x, int y) const;   // one pixel of the current target, for tests

    SDL_Renderer* Native() const { return renderer; }
    SDL_Window* NativeWindow() const { return window; }  // null offscreen

private:
    Display() = default;
    void ReadPixels(int x, int y, int width, int height, void* rgba, int pitch) const;
    int OutputWidth() const;   // the window's drawable, pixels
    int OutputHeight() const;

    std::unique_ptr<SdlSubsystem> sdl;    // video when windowed; offscreen drawing needs no video driver
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;       // offscreen only
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* resizedTarget = nullptr; // offscreen after a resize to a size other than the surface's
    SDL_Texture* logicalTarget = nullptr; // windowed with a logical size: the picture each frame is drawn into
    int offscreenWidth = 0;
    int offscreenHeight = 0;
    int logicalWidth = 0;
    int logicalHeight = 0;
};

}  // namespace engine
