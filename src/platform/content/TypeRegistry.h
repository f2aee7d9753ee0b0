#pragma once
// Every registered type by content name and by C++ type. Types register from their libraries'
// lists (RegisterPlatformTypes, RegisterGameTypes, ...) at start-up; the runtime's own
// (SceneObject, Component, Behaviour) are registered with the registry itself. Main thread only.
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/content/TypeInfo.h"

namespace engine {

class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);     // by content name
    static const TypeInfo* Find(std::type_index type);      // by C++ class
    static const TypeInfo* Of(const Object& object);        // the exact class of an object or component; null when unregistered
    static TypeInfo& Add(std::unique_ptr<TypeInfo> type);   // asserts that name and class are new
};

/// Type tests through the registry: a base type finds derived types.
Component* FindComponent(const SceneObject& object, const TypeInfo& type);              // first not destroyed, creation order
std::vector<Component*> FindComponents(const SceneObject& object, const TypeInfo& type);

}  // namespace engine
