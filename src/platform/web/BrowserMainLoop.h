#pragma once
// The frame loop of the web build: the browser calls one frame per display refresh
// (requestAnimationFrame), since a page must never block. Start does not return; the caller's
// locals stay alive while the loop runs.
#include <functional>

namespace engine {

class BrowserMainLoop {
public:
    /// frame runs once per refresh and returns false to stop the loop; an exception it throws is
    /// logged and stops the loop too.
    [[noreturn]] static void Start(std::function<bool()> frame);
};

}  // namespace engine
