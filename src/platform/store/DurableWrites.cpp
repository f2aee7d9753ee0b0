/*
 * Keeps a single listener in a function-local static, created on first use, and calls it after a
 * durable write if one is set.
 */
#include "platform/store/DurableWrites.h"

#include <utility>

namespace engine {

namespace {
std::function<void()>& Listener() {
    static std::function<void()> listener;
    return listener;
}
}  // namespace

void DurableWrites::SetListener(std::function<void()> listener) { Listener() = std::move(listener); }

void DurableWrites::Done() {
    if (Listener()) Listener()();
}

}  // namespace engine
