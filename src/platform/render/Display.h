#pragma once
// Where frames are drawn: a resizable window (with a display) or an offscreen RGBA surface
// (headless, no video driver needed). Both read back their pixels for screenshots and tests.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Math.h"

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
    int PixelWidth() const;                // drawable width in pixels
    int PixelHeight() const;               // drawable height in pixels
    int WindowWidth() const;               // window width in points; the pixel width offscreen
    int WindowHeight() const;              // window height in points; the pixel height offscreen
    float PixelsPerPoint() const;          // maps pointer positions (points) to pixels; 1 with a logical size, which SDL maps itself
    std::string RendererName() const;      // "software", "opengl", ...
    void Resize(int pixelWidth, int pixelHeight);  // offscreen only; clears to transparent, resets the clip
    void SetLogicalSize(int width, int height);    // windowed: drawing and pointer positions in these pixels, scaled to the window; offscreen: Resize
    void SetFullscreen(bool fullscreen);           // windowed only; the desktop's resolution
    void Present();                        // shows the frame; read pixels before this, not after

    void Screenshot(const std::filesystem::path& file) const;  // PNG of the current target; throws RenderError
    Color ReadPixel(int x, int y) const;   // one pixel of the current target, for tests

    SDL_Renderer* Native() const { return renderer; }
    SDL_Window* NativeWindow() const { return window; }  // null offscreen

private:
    Display() = default;
    void ReadPixels(int x, int y, int width, int height, void* rgba, int pitch) const;

    std::unique_ptr<SdlSubsystem> sdl;    // video when windowed; offscreen drawing needs no video driver
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;       // offscreen only
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* resizedTarget = nullptr; // offscreen after a resize to a size other than the surface's
    int offscreenWidth = 0;
    int offscreenHeight = 0;
};

}  // namespace engine
