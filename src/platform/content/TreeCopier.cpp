/*
 * Copies an object tree with its components, redirecting references within the tree to the copies.
 * Copy works in passes: it checks that the components can be created, records the shape, makes
 * empty counterparts while filling copies_, and finally copies the fields. The field copies
 * receive the TreeCopier as their context, and Remap looks targets up in copies_. Destroyed
 * children and components are left out throughout.
 */
#include "platform/content/TreeCopier.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Runtime.h"

namespace engine {

namespace {

// Runs over the whole tree before anything is made, so a component that cannot be created throws
// without leaving half a copy behind.
void CheckCopyable(const SceneObject& object) {
    for (const auto& c : object.components()) {
        if (c->IsDestroyed()) continue;
        const TypeInfo* type = TypeRegistry::Of(*c);
        if (!type || !type->canCreate())
            throw std::logic_error("cannot copy " + c->DebugName() + ": its class is not a registered, creatable type");
    }
    for (size_t i = 0; i < object.childCount(); ++i)
        if (!object.GetChild(i)->IsDestroyed()) CheckCopyable(*object.GetChild(i));
}

// For A with children B and C, where B has child D, the entries are (A,0), (B,0), (D,1), (C,0).
// Parents come before their children, so Copy finds made[parentIndex] already filled.
void CollectShape(const SceneObject& object, size_t parentIndex, std::vector<std::pair<const SceneObject*, size_t>>& out) {
    size_t index = out.size();
    out.emplace_back(&object, parentIndex);
    for (size_t i = 0; i < object.childCount(); ++i)
        if (!object.GetChild(i)->IsDestroyed()) CollectShape(*object.GetChild(i), index, out);
}

void CopyFields(const TypeInfo& type, Object& to, const Object& from, const CopyContext& remap) {
    // Goes through the types in the chain because ownFields() covers one type's fields; both sides
    // are cast to the type that declares the field.
    for (const TypeInfo* t : type.Chain())
        for (const auto& field : t->ownFields()) field->Copy(t->Cast(to), t->Cast(from), remap);
}

}  // namespace

SceneObject& TreeCopier::Copy(const SceneObject& original, SceneObject* parent, Scene& scene) {
    CheckCopyable(original);
    struct Pair {
        const Object* from;
        Object* to;
        const TypeInfo* type;
    };
    std::vector<Pair> pairs;
    const TypeInfo& objectType = *TypeRegistry::Find(typeid(SceneObject));

    // The original's shape first: the copy may land inside it.
    std::vector<std::pair<const SceneObject*, size_t>> originals;  // depth first, with the index of the parent
    CollectShape(original, 0, originals);

    // Every object and component next, so references anywhere in the tree can be remapped.
    std::vector<SceneObject*> made;
    for (const auto& [from, parentIndex] : originals) {
        // The first entry is the root and goes under parent; its own parentIndex of 0 is not used.
        // The scene argument matters only when parent is null.
        SceneObject* under = made.empty() ? parent : made[parentIndex];
        SceneObject& to = under ? runtime_.CreateObject(from->name(), under) : runtime_.CreateObjectIn(scene, from->name());
        made.push_back(&to);
        copies_[from] = &to;
        pairs.push_back({from, &to, &objectType});
        for (const auto& c : from->components()) {
            if (c->IsDestroyed()) continue;
            const TypeInfo* type = TypeRegistry::Of(*c);
            Component& copy = type->AddTo(to);
            copies_[c.get()] = &copy;
            pairs.push_back({c.get(), &copy, type});
        }
    }
    // Must wait until copies_ is complete: a field of the first object may refer to the last one,
    // and Remap would otherwise return the original.
    for (const Pair& p : pairs) CopyFields(*p.type, *p.to, *p.from, *this);
    return *made.front();
}

// A target outside the copied tree is returned unchanged, so the copy shares it with the original;
// null likewise stays null.
Object* TreeCopier::Remap(Object* target) const {
    auto it = copies_.find(target);
    return it == copies_.end() ? target : it->second;
}

}  // namespace engine
