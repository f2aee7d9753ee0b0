#pragma once
// Copies of objects and templates at run time. A copy is built from the original's current
// field values (TreeCopier): references that pointed inside the copied tree point into the
// copy, others stay; fields outside the field table start at their construction values; every
// object keeps its original's active flag, name and local position, rotation and scale (the
// root's now relative to its new parent). Once the whole copy exists, every object of it that
// is active in a live scene gets Awake and then, if enabled, OnEnable, depth first in child
// and component order; Start follows at the beginning of the next frame.
#include <type_traits>

#include "platform/content/Template.h"
#include "platform/core/Component.h"

namespace engine {

class SceneObject;

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);  // under parent, else a root of the active scene
SceneObject& Instantiate(const Template& original, SceneObject* parent = nullptr);     // the template must be set
Component& InstantiateComponent(const Component& original, SceneObject* parent);       // copies its object; the copy's matching component
template <class T>
    requires std::is_base_of_v<Component, T>
T& Instantiate(const T& original, SceneObject* parent = nullptr) {
    return static_cast<T&>(InstantiateComponent(original, parent));
}
bool IsPrefab(const SceneObject& object);  // an object of the template store

}  // namespace engine
