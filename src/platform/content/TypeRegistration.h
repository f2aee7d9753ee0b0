#pragma once
// Registering a class: one line in its library's list of types (RegisterGameTypes and the
// like), naming the class, its base class and its content name (the base must be registered
// too; the runtime's SceneObject, Component and Behaviour are):
//
//   RegisterType<Game::Sensors::Sensor, engine::Behaviour>("Game.Sensors.Sensor");
//
// The class's `static void Reflect(engine::TypeBuilder<Sensor>&)`, when it has one, lists its
// fields and event methods. A component class that is abstract or has no default constructor
// is registered for searches, references and methods but cannot be created from content.
//
// Each library keeps one explicit list, called by programs and tests at start-up: a class that
// content names but no list registers is reported by name when the content loads.
#include <memory>
#include <string>
#include <type_traits>

#include "platform/content/TypeBuilder.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"

namespace engine {

template <class T, class Base>
TypeInfo& RegisterType(std::string name) {
    static_assert(std::is_base_of_v<Object, T>, "registered types are objects or components; records only need Reflect");
    static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, T>, "the base must be a base class of the type");
    constexpr bool isComponent = std::is_base_of_v<Component, T>;
    TypeInfo::Definition def;
    def.name = std::move(name);
    def.kind = isComponent ? TypeInfo::Kind::Component : TypeInfo::Kind::Object;
    def.type = typeid(T);
    def.base = typeid(Base);
    if constexpr (isComponent) {
        def.hooks = HooksOf<T>();
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            def.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    def.cast = [](Object& object) -> void* { return static_cast<T*>(&object); };
    TypeInfo& type = TypeRegistry::Add(std::make_unique<TypeInfo>(std::move(def)));
    if constexpr (requires(TypeBuilder<T>& b) { T::Reflect(b); }) {
        TypeBuilder<T> builder(type);
        T::Reflect(builder);
    }
    return type;
}

}  // namespace engine
