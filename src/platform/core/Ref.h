#pragma once
// Ref<T>: a handle to an object or component that reads null once its target is destroyed.
// Game code keeps these across frames, never raw pointers.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: null converts implicitly, as for pointers
    Ref(T* target) : id_(target ? target->id() : ObjectId{}) {}  // NOLINT
    Ref(T& target) : id_(target.id()) {}                       // NOLINT
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : id_(other.id()) {}  // NOLINT

    T* get() const { return static_cast<T*>(HandleTable::Resolve(id_)); }
    operator T*() const { return get(); }  // NOLINT: `if (!body)` reads as for pointers
    T* operator->() const {
        T* p = get();
        assert(p && "dereferencing a Ref whose target is gone");
        return p;
    }
    T& operator*() const { return *operator->(); }
    ObjectId id() const { return id_; }
    bool IsSet() const { return static_cast<bool>(id_); }  // was given a target, alive or not

    template <class U>
    bool operator==(const Ref<U>& other) const { return id_ == other.id(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    /// A handle of a derived type when the target is one, else null.
    template <class U>
    static Ref<T> Cast(const Ref<U>& other) { return Ref<T>(dynamic_cast<T*>(other.get())); }

private:
    ObjectId id_;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const {
        return std::hash<uint64_t>{}((static_cast<uint64_t>(r.id().index) << 32) | r.id().generation);
    }
};
