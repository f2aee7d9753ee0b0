/*
 * Holds the process-wide table of types with two indexes into it, and uses it to search an
 * object's components by type. Access goes through Types(), which adds the runtime's own types
 * before the first caller sees the table. Entries are not removed, so pointers handed out last as
 * long as the table.
 */
#include "platform/content/TypeRegistry.h"

#include <cassert>
#include <string>
#include <unordered_map>

#include "platform/core/SceneObject.h"

namespace engine {

void RegisterBuiltinTypes();  // BuiltinTypes.cpp

namespace {

struct Storage {
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    bool builtinsAdded = false;
};

// The runtime's own types are added on first use rather than by static registrations, which the
// linker may drop from the static library.
Storage& Types() {
    static Storage storage;
    if (!storage.builtinsAdded) {
        // Set before the call because registering a type comes back through Add into Types(); set
        // afterwards, the two would call each other without end.
        storage.builtinsAdded = true;
        RegisterBuiltinTypes();
    }
    return storage;
}

}  // namespace

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& s = Types();
    auto it = s.byName.find(std::string(name));
    return it == s.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& s = Types();
    auto it = s.byType.find(type);
    return it == s.byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Of(const Object& object) { return Find(std::type_index(typeid(object))); }

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> type) {
    auto& s = Types();
    assert(!s.byName.count(type->name()) && "content type names are unique");
    assert(!s.byType.count(type->type()) && "a class registers once");
    // Taken before the move below: ownership changes hands but the TypeInfo keeps its address, so
    // both indexes stay valid.
    TypeInfo& t = *type;
    s.byName.emplace(t.name(), &t);
    s.byType.emplace(t.type(), &t);
    s.types.push_back(std::move(type));
    return t;
}

Component* FindComponent(const SceneObject& object, const TypeInfo& type) {
    for (const auto& c : object.components()) {
        if (c->IsDestroyed()) continue;
        // A component whose exact class is unregistered is passed over, even when its base class
        // is the one sought.
        const TypeInfo* t = TypeRegistry::Of(*c);
        if (t && t->IsA(type)) return c.get();
    }
    return nullptr;
}

std::vector<Component*> FindComponents(const SceneObject& object, const TypeInfo& type) {
    std::vector<Component*> found;
    for (const auto& c : object.components()) {
        if (c->IsDestroyed()) continue;
        const TypeInfo* t = TypeRegistry::Of(*c);
        if (t && t->IsA(type)) found.push_back(c.get());
    }
    return found;
}

}  // namespace engine
