/*
 * Passes display requests straight to whichever handlers are installed at that moment; a request
 * made before SetHandlers is dropped, not kept for later.
 */
#include "game/flow/ScreenRequests.h"

#include <utility>

void ScreenRequests::SetHandlers(ResolutionHandler resolutionHandler, FrameRateHandler frameRateHandler) {
    resolution() = std::move(resolutionHandler);
    frameRate() = std::move(frameRateHandler);
}

void ScreenRequests::SetResolution(int width, int height, bool fullScreen) {
    if (resolution()) resolution()(width, height, fullScreen);
}

void ScreenRequests::SetTargetFrameRate(int framesPerSecond) {
    if (frameRate()) frameRate()(framesPerSecond);
}

// The function-local static is built on first use, so even a very early call finds a constructed
// handler.
ScreenRequests::ResolutionHandler& ScreenRequests::resolution() {
    static ResolutionHandler handler;
    return handler;
}

ScreenRequests::FrameRateHandler& ScreenRequests::frameRate() {
    static FrameRateHandler handler;
    return handler;
}
