/*
 * Picks a window or an offscreen display, hands it to a new render module, and adds pointer input
 * and pacing around it.
 */
#include "platform/render/WindowFrontEnd.h"

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/input/InputModule.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SdlWindowInput.h"

namespace engine {

namespace {

std::unique_ptr<Display> OpenDisplay(bool windowed, const FrontEndSettings& settings) {
    if (windowed) return Display::OpenWindow(settings.window);
    return Display::CreateOffscreen(settings.offscreenWidth, settings.offscreenHeight);
}

RenderModule& AddRenderModule(Runtime& runtime, bool windowed, const FrontEndSettings& settings) {
    // Read first: a bad table must not leave a half-built front end in the runtime.
    std::vector<std::string> layers = SortingLayerTable::Read(settings.sortingLayers);
    // The display is opened before AddModule runs, so a failure to open it adds no render module.
    RenderModule& render = runtime.AddModule<RenderModule>(OpenDisplay(windowed, settings));
    render.SetSortingLayers(std::move(layers));
    return render;
}

}  // namespace

// render_ is declared before pacer_ and so is set first; the pacer needs its display.
WindowFrontEnd::WindowFrontEnd(Runtime& runtime, bool windowed, const FrontEndSettings& settings)
    : render_(AddRenderModule(runtime, windowed, settings)), pacer_(render_.display()) {
    if (!windowed) return;
    // An InputModule already in the runtime is reused, and the window becomes one more source of
    // it.
    InputModule* input = runtime.FindModule<InputModule>();
    if (!input) input = &runtime.AddModule<InputModule>();
    input->AddSource(std::make_unique<SdlWindowInput>(runtime, render_));
}

bool WindowFrontEnd::windowed() const { return render_.display().IsWindowed(); }

void WindowFrontEnd::EndFrame() { pacer_.Wait(); }

}  // namespace engine
