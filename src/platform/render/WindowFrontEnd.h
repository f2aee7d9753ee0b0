#pragma once
// What the game needs to be seen and touched: a window with its event loop and frame pacing,
// or headless an offscreen target that is drawn only for screenshots. Adds the render module
// (with the content's sorting layers) and, windowed, the window's input source to a runtime.
#include <filesystem>

#include "platform/render/Display.h"
#include "platform/render/FramePacer.h"
#include "platform/render/SortingLayerTable.h"

namespace engine {

class RenderModule;
class Runtime;

struct FrontEndSettings {
    WindowSettings window;                 /// The window, when there is one.
    int offscreenWidth = 1080;             /// Headless drawing target, pixels.
    int offscreenHeight = 1920;            /// Headless drawing target, pixels.
    std::filesystem::path sortingLayers = SortingLayerTable::DefaultFile();
};

class WindowFrontEnd {
public:
    /// Opens the window or the offscreen target and adds the modules to the runtime, which must
    /// outlive this. Throws RenderError (no window, unreadable sorting layers).
    WindowFrontEnd(Runtime& runtime, bool windowed, const FrontEndSettings& settings = {});

    RenderModule& render() { return render_; }
    bool windowed() const;
    void EndFrame();  // after each Runtime::Step: windowed without vsync, sleeps out the rest of the frame
    FramePacer& pacer() { return pacer_; }

private:
    RenderModule& render_;
    FramePacer pacer_;
};

}  // namespace engine
