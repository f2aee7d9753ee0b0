#pragma once
// Shared by the runtime's own files only (Runtime.cpp, RuntimeRoutines.cpp); nothing outside
// the core module includes it.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Runtime.h"

namespace engine {

// Frame times are sums of binary fractions; a wait of 0.5 s at 60 fps must end on frame 30.
constexpr double kTimeTolerance = 1e-6;

// A hook's exception is logged with the hook and the component, and the frame goes on.
template <class F>
void Runtime::Guarded(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + c.DebugName() + " failed: " + e.what());
    }
}

struct Runtime::ScheduledCall {
    Ref<Component> owner;
    std::string key;
    double due = 0;
    uint64_t order = 0;
    std::function<void()> call;
    bool cancelled = false;
};

}  // namespace engine
