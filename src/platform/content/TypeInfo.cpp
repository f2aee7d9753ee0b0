/*
 * Answers questions about ancestry, fields and methods by walking from a type towards its root. A
 * base is stored as a C++ type index and looked up in TypeRegistry at each step, so types can
 * register in any order as long as the whole chain is present before the first walk.
 */
#include "platform/content/TypeInfo.h"

#include <algorithm>
#include <cassert>

#include "platform/content/TypeRegistry.h"
#include "platform/core/SceneObject.h"

namespace engine {

TypeInfo::TypeInfo(Definition definition) : def_(std::move(definition)) {}

const TypeInfo* TypeInfo::base() const {
    if (def_.base == typeid(void)) return nullptr;
    const TypeInfo* b = TypeRegistry::Find(def_.base);
    assert(b && "a registered type's base class must be registered too");
    return b;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base())
        if (t == &other) return true;
    return false;
}

Component& TypeInfo::AddTo(SceneObject& object) const {
    assert(isComponent() && canCreate());
    return object.AddComponent(def_.create(), def_.hooks);
}

// The walk starts at the most derived type, so a field there hides one of the same name in a base.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const auto& f : t->fields_)
            if (f->name() == name) return f.get();
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const auto& m : t->methods_)
            if (m->name() == name) return m.get();
    return nullptr;
}

std::vector<const TypeInfo*> TypeInfo::Chain() const {
    std::vector<const TypeInfo*> chain;
    // Inserting at the front reverses the walk: for C derived from B derived from A, the result is
    // A, B, C.
    for (const TypeInfo* t = this; t; t = t->base()) chain.insert(chain.begin(), t);
    return chain;
}

// Registration runs during static initialisation, when a base class in another file may not be
// registered yet, so these checks look at the type's own table only.
void TypeInfo::AddField(std::unique_ptr<FieldInfo> field) {
    assert(std::none_of(fields_.begin(), fields_.end(), [&](const auto& f) { return f->name() == field->name(); }) &&
           "a field name is used once per type");
    // A field found through a derived type can thus still be traced to the type that declares it.
    field->owner_ = this;
    fields_.push_back(std::move(field));
}

void TypeInfo::AddMethod(std::unique_ptr<MethodInfo> method) {
    assert(std::none_of(methods_.begin(), methods_.end(), [&](const auto& m) { return m->name() == method->name(); }) &&
           "a method name is used once per type");
    methods_.push_back(std::move(method));
}

}  // namespace engine
