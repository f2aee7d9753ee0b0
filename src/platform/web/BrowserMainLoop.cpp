#include "platform/web/BrowserMainLoop.h"

#include <emscripten.h>

#include <exception>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace engine {

namespace {

std::function<bool()>& Frame() {
    static std::function<bool()> frame;
    return frame;
}

void Tick() {
    bool goOn = false;
    try {
        goOn = Frame()();
    } catch (const std::exception& e) {
        Log::Error(std::string("pullpour cannot go on: ") + e.what());
    }
    if (!goOn) emscripten_cancel_main_loop();
}

}  // namespace

void BrowserMainLoop::Start(std::function<bool()> frame) {
    Frame() = std::move(frame);
    // 0 frames per second: the browser's refresh paces the loop; true: this call never returns.
    emscripten_set_main_loop(Tick, 0, true);
    __builtin_unreachable();
}

}  // namespace engine
