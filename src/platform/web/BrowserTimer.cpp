/*
 * Hands a one-time call to the browser's timer through a heap copy, since After has returned by
 * the time it fires.
 */
#include "platform/web/BrowserTimer.h"

#include <emscripten/eventloop.h>

#include <memory>
#include <utility>

namespace engine {

namespace {
void Fire(void* data) {
    // Frees the copy even if the call throws.
    std::unique_ptr<std::function<void()>> call(static_cast<std::function<void()>*>(data));
    (*call)();
}
}  // namespace

void BrowserTimer::After(std::chrono::milliseconds delay, std::function<void()> call) {
    auto* held = new std::function<void()>(std::move(call));  // owned by Fire from here on
    emscripten_set_timeout(Fire, static_cast<double>(delay.count()), held);
}

}  // namespace engine
