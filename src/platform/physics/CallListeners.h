#pragma once
// Calls a physics or pointer callback on every live, active and enabled component of an object,
// in component order, while `keepGoing()` holds. A callback that throws is logged and the others
// still run; components added meanwhile wait for the next event.
#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace engine {

template <class Call, class KeepGoing>
void CallListeners(SceneObject& object, const char* hook, Call&& call, KeepGoing&& keepGoing) {
    const auto& components = object.components();
    const size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size() && keepGoing(); ++i) {
        Component* c = components[i].get();
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        try {
            call(*c);
        } catch (const std::exception& e) {
            Log::Error(std::string(hook) + " of " + c->DebugName() + " failed: " + e.what());
        }
    }
}

template <class Call>
void CallListeners(SceneObject& object, const char* hook, Call&& call) {
    CallListeners(object, hook, call, [] { return true; });
}

}  // namespace engine
