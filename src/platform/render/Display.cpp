/*
 * Creates and owns the SDL objects that frames are drawn with, either for a window or for an
 * offscreen surface. Drawing goes to the renderer's current target: the window or surface itself,
 * or a texture standing in for it after SetLogicalSize or Resize. Present copies a logical picture
 * into the window and then makes it the target again, so callers keep drawing without knowing
 * which case applies. The size methods and PointerMapping report whichever target is in use, and
 * failed SDL calls that would leave no usable result throw RenderError.
 */
#include "platform/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <string>
#include <cstdlib>

#include "platform/render/RenderError.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SdlSubsystem.h"

namespace engine {

namespace {

#ifndef __EMSCRIPTEN__
bool EnvironmentSet(const char* name) {
    // A variable that is set but empty counts as not set.
    const char* value = std::getenv(name);
    return value && *value;
}
#endif

// Clears to fully transparent and leaves the renderer's draw colour transparent as well.
void ClearTarget(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
}

}  // namespace

bool Display::DisplayAvailable() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's canvas
#else
    return EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY");
#endif
}

std::unique_ptr<Display> Display::OpenWindow(const WindowSettings& settings) {
    // Owned from the start, so a throw at any later step frees what was already made through the
    // destructor, which skips null handles. The private constructor rules out make_unique.
    std::unique_ptr<Display> display(new Display());
    display->sdl = std::make_unique<SdlSubsystem>(SdlSubsystem::Part::Video);
    display->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.width, settings.height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!display->window) throw RenderError::FromSdl("cannot open the window");
    // Index -1 lets SDL take the first driver that supports the requested flags.
    display->renderer =
        SDL_CreateRenderer(display->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // No GPU driver (a bare X server, the dummy driver): the software renderer draws the same frames.
    if (!display->renderer) display->renderer = SDL_CreateRenderer(display->window, -1, SDL_RENDERER_SOFTWARE);
    if (!display->renderer) throw RenderError::FromSdl("cannot create a renderer for the window");
    // This mode governs fills and lines; each texture carries its own blend mode.
    SDL_SetRenderDrawBlendMode(display->renderer, SDL_BLENDMODE_BLEND);
    return display;
}

std::unique_ptr<Display> Display::CreateOffscreen(int pixelWidth, int pixelHeight) {
    assert(pixelWidth > 0 && pixelHeight > 0);
    std::unique_ptr<Display> display(new Display());
    display->sdl = std::make_unique<SdlSubsystem>(SdlSubsystem::Part::Base);
    display->surface = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!display->surface) throw RenderError::FromSdl("cannot create an offscreen surface");
    // The renderer draws straight into the surface's memory, so the surface must outlive it.
    display->renderer = SDL_CreateSoftwareRenderer(display->surface);
    if (!display->renderer) throw RenderError::FromSdl("cannot create the offscreen renderer");
    display->offscreenWidth = pixelWidth;
    display->offscreenHeight = pixelHeight;
    SDL_SetRenderDrawBlendMode(display->renderer, SDL_BLENDMODE_BLEND);
    ClearTarget(display->renderer);
    return display;
}

// Dependents go first: textures belong to the renderer, and the renderer draws on the surface or
// window. The sdl member is released after this body has run, so the subsystem outlasts all of
// them.
Display::~Display() {
    if (resizedTarget) SDL_DestroyTexture(resizedTarget);
    if (logicalTarget) SDL_DestroyTexture(logicalTarget);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
}

// The window's own pixels: the renderer's output size would be the picture's while it is the target.
int Display::OutputWidth() const {
    int width = 0;
    SDL_GetWindowSizeInPixels(window, &width, nullptr);
    return width;
}

int Display::OutputHeight() const {
    int height = 0;
    SDL_GetWindowSizeInPixels(window, nullptr, &height);
    return height;
}

int Display::PixelWidth() const {
    // Offscreen sizes come from the fields, not the surface, because after a Resize the surface
    // may keep a different size.
    if (!window) return offscreenWidth;
    return logicalTarget ? logicalWidth : OutputWidth();
}

int Display::PixelHeight() const {
    if (!window) return offscreenHeight;
    return logicalTarget ? logicalHeight : OutputHeight();
}

// Points, not pixels: on a high-density display this can be smaller than OutputWidth.
int Display::WindowWidth() const {
    if (!window) return offscreenWidth;
    int width = 0;
    SDL_GetWindowSize(window, &width, nullptr);
    return width;
}

int Display::WindowHeight() const {
    if (!window) return offscreenHeight;
    int height = 0;
    SDL_GetWindowSize(window, nullptr, &height);
    return height;
}

// Passes three sizes: the picture's pixels, the window's pixels and the window's points. Offscreen
// all three are the same.
Letterbox Display::PointerMapping() const {
    auto size = [](int w, int h) { return Vec2{static_cast<float>(w), static_cast<float>(h)}; };
    if (!window) return Letterbox(size(offscreenWidth, offscreenHeight), size(offscreenWidth, offscreenHeight),
                                  size(offscreenWidth, offscreenHeight));
    return Letterbox(size(PixelWidth(), PixelHeight()), size(OutputWidth(), OutputHeight()),
                     size(WindowWidth(), WindowHeight()));
}

void Display::SetLogicalSize(int width, int height) {
    if (width <= 0 || height <= 0)
        throw RenderError("logical size " + std::to_string(width) + "x" + std::to_string(height) + " is not positive");
    if (!window) {
        // An unchanged size is skipped, so the offscreen picture is not cleared in that case.
        if (width != offscreenWidth || height != offscreenHeight) Resize(width, height);
        return;
    }
    // Our own picture rather than the renderer's logical size: that one also rewrites pointer
    // events, differently for mouse and touch, and clamps touches in the bars onto the picture.
    if (!SDL_RenderTargetSupported(renderer)) throw RenderError("the window's renderer cannot draw into a picture");
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    // The new picture becomes the target before the old one is destroyed. A failure therefore
    // leaves the stored picture and size as they were, and SDL never falls back to the window
    // because its current target was destroyed.
    if (!target || SDL_SetRenderTarget(renderer, target) != 0) {
        if (target) SDL_DestroyTexture(target);
        throw RenderError::FromSdl("cannot set the logical size " + std::to_string(width) + "x" + std::to_string(height));
    }
    // Smooths the picture when Present scales it to the window.
    SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
    if (logicalTarget) SDL_DestroyTexture(logicalTarget);
    logicalTarget = target;
    logicalWidth = width;
    logicalHeight = height;
    // A new target texture has undefined contents until it is cleared.
    ClearTarget(renderer);
}

void Display::SetFullscreen(bool fullscreen) {
    assert(window && "only a window goes full screen");
    // The desktop flag keeps the current display mode and stretches the window over it; 0 returns
    // to an ordinary window.
    if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        throw RenderError::FromSdl("cannot change full screen");
}

std::string Display::RendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) throw RenderError::FromSdl("cannot query the renderer");
    return info.name;
}

void Display::Resize(int pixelWidth, int pixelHeight) {
    assert(!window && "a window is resized by its user");
    assert(pixelWidth > 0 && pixelHeight > 0);
    // The renderer stays, so every texture made on it stays valid: sizes other than the
    // surface's are drawn into a target texture instead.
    SDL_Texture* target = nullptr;
    // A null target means the surface itself. With a 540x960 surface, Resize(270, 480) draws into
    // a texture, and a later Resize(540, 960) returns to the surface and drops that texture.
    if (pixelWidth != surface->w || pixelHeight != surface->h) {
        target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixelWidth,
                                   pixelHeight);
        if (!target) throw RenderError::FromSdl("cannot resize the offscreen target");
    }
    if (SDL_SetRenderTarget(renderer, target) != 0) {
        if (target) SDL_DestroyTexture(target);
        throw RenderError::FromSdl("cannot resize the offscreen target");
    }
    // Safe to release only now that the renderer has moved to the new target.
    if (resizedTarget) SDL_DestroyTexture(resizedTarget);
    resizedTarget = target;
    offscreenWidth = pixelWidth;
    offscreenHeight = pixelHeight;
    // A clip left from the old size could cut off part of the new picture.
    SDL_RenderSetClipRect(renderer, nullptr);
    ClearTarget(renderer);
}

void Display::Present() {
    if (!logicalTarget) {
        SDL_RenderPresent(renderer);
        return;
    }
    // The window must be the target for the picture to be copied into it.
    SDL_SetRenderTarget(renderer, nullptr);
    // Opaque black fills the bars that the picture leaves uncovered.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // Taking the rectangle from PointerMapping keeps the drawn picture and the pointer positions
    // in agreement.
    const Rect shown = PointerMapping().viewport();
    const SDL_FRect destination{shown.x, shown.y, shown.width, shown.height};
    SDL_RenderCopyF(renderer, logicalTarget, nullptr, &destination);
    SDL_RenderPresent(renderer);
    // Without this the next frame would be drawn straight into the window at the wrong scale.
    SDL_SetRenderTarget(renderer, logicalTarget);
}

// Reads the current target, so with a logical size the result is the picture, without bars. The
// pitch is the byte length of one row in the caller's buffer.
void Display::ReadPixels(int x, int y, int width, int height, void* rgba, int pitch) const {
    const SDL_Rect area{x, y, width, height};
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, rgba, pitch) != 0)
        throw RenderError::FromSdl("cannot read the frame's pixels");
}

void Display::Screenshot(const std::filesystem::path& file) const {
    const int width = PixelWidth();
    const int height = PixelHeight();
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!image) throw RenderError::FromSdl("cannot make the screenshot '" + file.string() + "'");
    ReadPixels(0, 0, width, height, image->pixels, image->pitch);
    SDL_RWops* out = SDL_RWFromFile(file.string().c_str(), "wb");
    if (!out) throw RenderError::FromSdl("cannot write the screenshot '" + file.string() + "'");
    // The file is buffered: a full disk may only show when it is closed.
    bool encoded = IMG_SavePNG_RW(image.get(), out, 0) == 0;
    // The 0 passed above leaves the stream open, so it is closed here exactly once, even when
    // encoding failed.
    bool closed = SDL_RWclose(out) == 0;
    if (!encoded || !closed) throw RenderError::FromSdl("cannot write the screenshot '" + file.string() + "'");
}

Color Display::ReadPixel(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < PixelWidth() && y < PixelHeight());
    uint8_t rgba[4];
    // One RGBA pixel is a row of 4 bytes.
    ReadPixels(x, y, 1, 1, rgba, 4);
    // Maps bytes 0 to 255 onto 0 to 1; 51 becomes 0.2.
    return {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
}

}  // namespace engine
