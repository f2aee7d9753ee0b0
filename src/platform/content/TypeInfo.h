#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/content/FieldInfo.h"
#include "platform/content/MethodInfo.h"

namespace engine {

class Component;
class Object;
class SceneObject;

/// A registered type: a component class, the scene object itself, or a record. Built once by
/// its registration from the class's static Reflect.
class TypeInfo {
public:
    enum class Kind { Object, Component, Record };
    struct Definition {
        std::string name;                                 // content name, "Game.Sensors.Sensor"
        Kind kind = Kind::Component;
        std::type_index type = typeid(void);
        std::type_index base = typeid(void);              // void for a root type
        std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
        uint32_t hooks = 0;                               // per-frame hooks of a component class
        std::function<void*(Object&)> cast;               // to the registered class; objects and components only
    };
    explicit TypeInfo(Definition definition);

    const std::string& name() const { return def_.name; }
    Kind kind() const { return def_.kind; }
    bool isComponent() const { return def_.kind == Kind::Component; }
    std::type_index type() const { return def_.type; }
    const TypeInfo* base() const;                         // null for a root type
    bool IsA(const TypeInfo& other) const;                // this type or one derived from it
    bool canCreate() const { return static_cast<bool>(def_.create); }
    Component& AddTo(SceneObject& object) const;          // constructs and attaches it; components that canCreate only
    void* Cast(Object& object) const { return def_.cast(object); }
    const void* Cast(const Object& object) const { return def_.cast(const_cast<Object&>(object)); }

    // Fields and methods, this type's and its bases'.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    const std::vector<std::unique_ptr<FieldInfo>>& ownFields() const { return fields_; }
    std::vector<const TypeInfo*> Chain() const;           // the root type first, this type last

    // Used by TypeBuilder.
    void AddField(std::unique_ptr<FieldInfo> field);
    void AddMethod(std::unique_ptr<MethodInfo> method);

private:
    Definition def_;
    std::vector<std::unique_ptr<FieldInfo>> fields_;
    std::vector<std::unique_ptr<MethodInfo>> methods_;
};

}  // namespace engine
