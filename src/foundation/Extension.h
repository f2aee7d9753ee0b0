#pragma once
// Small helpers shared by the whole game: layer and membership tests, the upward component
// search that ties a collider to its owning item or level, the zero-padded number text of
// analytics event names, the recursive layer change, vector rotation, the user-interface hit
// test that keeps taps on buttons from reaching the stage, scene loading and an in-place shuffle.
#include <chrono>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Extension {

namespace detail {
template <class T> bool IsNone(const T&) { return false; }
template <class T> bool IsNone(T* p) { return p == nullptr; }
template <class T> bool IsNone(const engine::Ref<T>& r) { return r.get() == nullptr; }
}  // namespace detail

/// Whether the layer's bit is set; only the low five bits of `layer` count (40 tests bit 8).
inline bool Contains(engine::LayerMask mask, int layer) {
    uint32_t bit = 1u << (static_cast<uint32_t>(layer) & 31u);
    return (mask.value | bit) == mask.value;
}

/// Whether an element that is not none equals `item`; a none item never matches.
template <class T>
bool Contains(const std::vector<T>& array, const T& item) {
    if (detail::IsNone(item)) return false;
    for (const T& element : array)
        if (!detail::IsNone(element) && element == item) return true;
    return false;
}

/// The nearest T on the component's object or above it (inactive objects too); none if none.
template <class T>
T* GetComponentT(const engine::Component* component) {
    if (!component || component->IsDestroyed()) return nullptr;
    return component->sceneObject().GetComponentInParent<T>(true);
}

std::string ConvertToStt(int number, int stringlength);         // 7, 3 → "007"; −7, 3 → "-007"
void SetLayerToEntireObject(engine::SceneObject& target, int layer);  // the object and all below it
engine::Vec2 PlusAngle(engine::Vec2 fromVector, float angle);    // counter-clockwise, degrees
bool IsPointerOverUIObject();                                    // a user-interface element is under the primary pointer
void LoadScene(int scene);                                       // replaces the loaded scenes at the end of the frame; kept roots stay
bool IsPrefab(const engine::SceneObject& object);                // an object of the template store

/// Fisher–Yates in place with a fresh clock-seeded generator; returns the same array.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& array) {
    std::mt19937 generator(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (size_t i = 0; i + 1 < array.size(); ++i) {
        std::uniform_int_distribution<size_t> pick(i, array.size() - 1);
        std::swap(array[i], array[pick(generator)]);
    }
    return array;
}

}  // namespace Extension
