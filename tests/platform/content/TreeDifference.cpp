/*
 * Compares two object trees and returns a text naming one difference, or an empty string when they
 * match. Shapes walks both trees in step and fills a map from each object and component of the
 * first to its counterpart in the second. Fields then compares values through that map, so it may
 * run only after Shapes has found no difference.
 */
#include <unordered_map>

#include "ContentFixture.h"
#include "platform/content/TypeRegistry.h"
#include "platform/content/ValueContext.h"

namespace contenttest {

namespace {

class Mapping final : public CopyContext {
public:
    std::unordered_map<const Object*, Object*> map;
    // A target outside the first tree, or null, comes back unchanged, so both trees may refer to
    // the same outside object and still match.
    Object* Remap(Object* target) const override {
        auto it = map.find(target);
        return it == map.end() ? target : it->second;
    }
};

std::string Shapes(const SceneObject& a, const SceneObject& b, Mapping& m) {
    if (a.name() != b.name()) return a.Path() + ": named " + b.name();
    if (a.childCount() != b.childCount()) return a.Path() + ": child count";
    if (a.components().size() != b.components().size()) return a.Path() + ": component count";
    m.map[&a] = const_cast<SceneObject*>(&b);
    // Paired by position: the same components in another order count as a difference.
    for (size_t i = 0; i < a.components().size(); ++i) {
        if (TypeRegistry::Of(*a.components()[i]) != TypeRegistry::Of(*b.components()[i])) return a.Path() + ": component type";
        m.map[a.components()[i].get()] = b.components()[i].get();
    }
    for (size_t i = 0; i < a.childCount(); ++i)
        if (std::string d = Shapes(*a.GetChild(i), *b.GetChild(i), m); !d.empty()) return d;
    return {};
}

std::string Fields(const Object& a, const Object& b, const Mapping& m, const std::string& where) {
    const TypeInfo& type = *TypeRegistry::Of(a);
    for (const TypeInfo* t : type.Chain())
        for (const auto& field : t->ownFields())
            if (!field->Matches(t->Cast(b), t->Cast(a), &m)) return where + ": " + type.name() + "." + field->name();
    return {};
}

}  // namespace

std::string TreeDifference(const SceneObject& a, const SceneObject& b) {
    Mapping m;
    if (std::string d = Shapes(a, b, m); !d.empty()) return d;
    // The map has no fixed order, so among several differing fields the one reported can vary.
    for (const auto& [from, to] : m.map) {
        const auto* object = dynamic_cast<const SceneObject*>(from);
        // Shapes enters only scene objects and components, so the unchecked cast holds.
        std::string where = object ? object->Path() : static_cast<const Component*>(from)->DebugName();
        if (std::string d = Fields(*from, *to, m, where); !d.empty()) return d;
    }
    return {};
}

}  // namespace contenttest
