#include "platform/web/BrowserMainLoop.h"

#include <emscripten.h>

#include <exception>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace engine {

namespace {

// The page tells the player (web/shell.html); the log has the details.
EM_JS(void, pp_report_stop, (const char* reason), {
    if (Module.onGameStopped) Module.onGameStopped(UTF8ToString(reason));
});

std::function<bool()>& Frame() {
    static std::function<bool()> frame;
    return frame;
}

void Tick() {
    bool goOn = false;
    try {
        goOn = Frame()();
    } catch (const std::exception& e) {
        const std::string reason = std::string("pullpour cannot go on: ") + e.what();
        Log::Error(reason);
        pp_report_stop(reason.c_str());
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
