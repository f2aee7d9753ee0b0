#pragma once
// Base of scene components of which one instance is expected. `instance()` finds the single
// active object of the class and caches it; it never creates one and never checks for
// duplicates. A destroyed instance reads as none, so a manager of a scene is found afresh
// after that scene is loaded again.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Runtime.h"

template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* instance() {
        if (T* cached = slot()) return cached;
        slot() = engine::Runtime::HasCurrent() ? engine::FindObjectOfType<T>() : nullptr;
        return slot();
    }

private:
    static engine::Ref<T>& slot() {
        static engine::Ref<T> cached;
        return cached;
    }
};
