/*
 * Connects a component to its surroundings: its name and active state come from the object it is
 * attached to, while routines and enable changes go to the current Runtime.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/Behaviour.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

const std::string& Component::name() const { return object_->name(); }

std::string Component::DebugName() const {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer that the caller must free, hence std::free as the
    // deleter. If it fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
    std::string type = status == 0 && demangled ? demangled.get() : typeid(*this).name();
    return type + " on " + (object_ ? object_->Path() : std::string("(detached)"));
}

bool Component::isActiveAndEnabled() const { return object_ && object_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return Runtime::Current().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) { Runtime::Current().StopRoutine(handle); }
void Component::StopAllRoutines() { Runtime::Current().StopAllRoutines(*this); }

bool Behaviour::isActiveAndEnabled() const { return enabled_ && Component::isActiveAndEnabled(); }

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again ends here, so the runtime is told only of real changes, after
    // enabled_ holds the new state.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Runtime::Current().OnEnabledChanged(*this, enabled);
}

}  // namespace engine
