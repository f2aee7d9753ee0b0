#pragma once
// What the game asks of the display at start-up: a frame rate and a rendering resolution. The
// application installs the handlers that carry them out (a desktop window takes the resolution
// as its drawable's logical size); without a handler a request changes nothing. Process-wide,
// main thread only.
#include <functional>

class ScreenRequests {
public:
    using ResolutionHandler = std::function<void(int width, int height, bool fullScreen)>;
    using FrameRateHandler = std::function<void(int framesPerSecond)>;

    static void SetHandlers(ResolutionHandler resolution, FrameRateHandler frameRate);  // empty ones for none
    static void SetResolution(int width, int height, bool fullScreen);  // pixels
    static void SetTargetFrameRate(int framesPerSecond);

private:
    static ResolutionHandler& resolution();
    static FrameRateHandler& frameRate();
};
