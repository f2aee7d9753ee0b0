/*
 * Resolves textual references to objects and components in three stages. Parse splits the text
 * into an id, child names and an optional component type, Follow walks down from the object or
 * component the caller found for the id, and Fit turns the result into what a field of a given
 * type can hold. Failures throw ValueError; the text handed to Follow and Fit is used just for
 * those messages.
 */
#include "platform/content/ReferencePath.h"

#include "platform/content/TypeRegistry.h"
#include "platform/content/ValueError.h"
#include "platform/core/SceneObject.h"

namespace engine {

namespace {
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
}  // namespace

// With Behaviour registered as a component type, "lamp/Bulb/Behaviour" gives id lamp, children
// [Bulb] and that component. Empty text, "lamp/" and "lamp//Bulb" throw, since they yield an empty
// part.
ReferencePath ReferencePath::Parse(std::string_view text) {
    ReferencePath path;
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t slash = text.find('/', start);
        parts.emplace_back(text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (parts.back().empty()) throw ValueError("reference \"@" + std::string(text) + "\" has an empty part");
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    path.id = parts.front();
    path.children.assign(parts.begin() + 1, parts.end());
    // The id is not looked up as a type, so a lone "HingeJoint" stays an id.
    if (!path.children.empty()) {
        const TypeInfo* type = TypeRegistry::Find(path.children.back());
        if (type && type->isComponent()) {
            path.component = type;
            path.children.pop_back();
        }
    }
    return path;
}

Object& ReferencePath::Follow(Object& start, std::string_view text) const {
    // A bare id may belong to a component, so this return must come before the cast that demands a
    // SceneObject.
    if (children.empty() && !component) return start;
    auto* object = dynamic_cast<SceneObject*>(&start);
    if (!object) throw ValueError(Quoted(text) + ": \"@" + id + "\" names a component; nothing can follow it");
    for (const std::string& child : children) {
        SceneObject* next = object->FindChild(child);
        if (!next) throw ValueError(Quoted(text) + ": " + object->name() + " has no child \"" + child + "\"");
        object = next;
    }
    if (!component) return *object;
    Component* c = FindComponent(*object, *component);
    if (!c) throw ValueError(Quoted(text) + ": " + object->name() + " has no " + component->name());
    return *c;
}

Object& ReferencePath::Fit(Object& target, const TypeInfo* wanted, std::string_view text) {
    if (!wanted) return target;
    const TypeInfo* type = TypeRegistry::Of(target);
    auto* object = dynamic_cast<SceneObject*>(&target);
    if (!wanted->isComponent()) {
        if (object && type && type->IsA(*wanted)) return target;
        throw ValueError(Quoted(text) + " names a component; the field wants an object");
    }
    // An object is swapped for its matching component, while a component passed directly must
    // itself be of the wanted type.
    if (object) {
        Component* c = FindComponent(*object, *wanted);
        if (!c) throw ValueError(Quoted(text) + ": " + object->name() + " has no " + wanted->name());
        return *c;
    }
    if (type && type->IsA(*wanted)) return target;
    throw ValueError(Quoted(text) + " is a " + (type ? type->name() : std::string("component of an unregistered type")) +
                     ", not a " + wanted->name());
}

}  // namespace engine
