/*
 * Turns an object tree into JSON, leaving out values that equal a baseline: a scratch default
 * object and its components for plain nodes, the template's own objects for instances. Write
 * gathers the tree's members, the document's ids and the instances that still fit their templates,
 * then walks the tree twice. Fields come back through WriteReference when they hold a reference,
 * and that call may create ids which both passes share. A ValueError from a field leaves as a
 * ContentError that names the object and field.
 */
#include "platform/content/ContentWriter.h"

#include "platform/content/ContentError.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/ReferencePath.h"
#include "platform/content/TypeRegistry.h"
#include "platform/content/ValueError.h"
#include "platform/core/Runtime.h"

namespace engine {

namespace {

// The lookup result is used unchecked, so SceneObject must be registered before anything is
// written.
const TypeInfo& ObjectType() { return *TypeRegistry::Find(typeid(SceneObject)); }

template <class F>
void ForEachLiveChild(const SceneObject& object, F&& f) {
    for (size_t i = 0; i < object.childCount(); ++i)
        if (!object.GetChild(i)->IsDestroyed()) f(*object.GetChild(i));
}

// Keeps the component order, because SameShape and WriteDifferences pair the lists of two objects
// by index.
std::vector<const Component*> LiveComponents(const SceneObject& object) {
    std::vector<const Component*> found;
    for (const auto& c : object.components())
        if (!c->IsDestroyed()) found.push_back(c.get());
    return found;
}

}  // namespace

class ContentWriter::InstanceRemap final : public CopyContext {
public:
    explicit InstanceRemap(const Instance& instance) : instance_(instance) {}
    // Turns a template's object or component into its counterpart in the instance and passes
    // everything else through unchanged. A template field that points at the template's own child
    // thus equals the instance's field that points at the copied child, and no override is written
    // for it.
    Object* Remap(Object* target) const override {
        auto it = instance_.copy.find(target);
        return const_cast<Object*>(it == instance_.copy.end() ? target : it->second);
    }

private:
    const Instance& instance_;
};

// The document may be null: then no ids or instances are carried over, and errors have an empty
// file name.
ContentWriter::ContentWriter(ContentSystem& content, const ContentDocument* document)
    : content_(content),
      document_(document),
      defaults_(&content.runtime().CreateObjectIn(content.staging(), "")) {}

ContentWriter::~ContentWriter() { content_.runtime().Destroy(*defaults_); }

void ContentWriter::Fail(const SceneObject& object, const std::string& field, const std::string& message) const {
    throw ContentError(document_ ? document_->file : std::string(), object.Path(), field, message);
}

Json ContentWriter::Write(const SceneObject& root) {
    Prepare(root);
    // The first pass finds what references need an id; the second writes the ids with the objects.
    WriteNode(root);
    // A child may refer to its parent, whose "id" slot was passed before the reference was met.
    // IdOf keeps the id made in the first pass in ids_, so this pass finds it when it reaches the
    // parent.
    return WriteNode(root);
}

void ContentWriter::Prepare(const SceneObject& root) {
    const_cast<SceneObject&>(root).VisitDepthFirst([&](SceneObject& o) {
        if (o.IsDestroyed()) return;
        // Has to be complete before the loops below, which use it to ignore document entries whose
        // object is gone or lies in another tree.
        inTree_.insert(&o);
        for (const Component* c : LiveComponents(o)) inTree_.insert(c);
    });
    if (!document_) return;
    for (const auto& [ref, id] : document_->ids) {
        if (!ref || !inTree_.count(ref.get())) continue;
        // Known ids are stored in both directions: ids_ lets an object keep its id, and byId_
        // stops IdOf from giving the same one to another object.
        ids_[ref.get()] = id;
        byId_[id] = ref.get();
    }
    for (const auto& [ref, path] : document_->instances) {
        if (!ref || !inTree_.count(ref.get())) continue;
        Template source = content_.templates().Load(path);
        Instance instance{path, source.root(), {}};
        // A failed comparison may leave the map half filled, so the instance is dropped whole and
        // WritePlain writes the object in full.
        if (!SameShape(*ref, *source.root(), instance)) continue;
        // The root stays out of insideOf_ because references name it by its own id. Its components
        // do go in and are reached through the root.
        for (const auto& [from, to] : instance.copy)
            if (to != ref.get()) insideOf_[to] = ref.get();
        instances_.emplace(ref.get(), std::move(instance));
    }
}

// Pairs both trees recursively and fills instance.copy on the way; the map is complete only when
// the outermost call returns true. The names of the two roots are not compared, so a renamed
// instance still counts as one.
bool ContentWriter::SameShape(const SceneObject& copy, const SceneObject& source, Instance& instance) const {
    auto copies = LiveComponents(copy), sources = LiveComponents(source);
    if (copies.size() != sources.size()) return false;
    for (size_t i = 0; i < copies.size(); ++i) {
        const TypeInfo* type = TypeRegistry::Of(*copies[i]);
        // Overrides name a component by type alone, so the lookup by type must give back this very
        // component. Of two components with the same type at most one can pass, and the object is
        // then written in full.
        if (!type || type != TypeRegistry::Of(*sources[i]) || FindComponent(copy, *type) != copies[i]) return false;
        instance.copy[sources[i]] = copies[i];
    }
    std::vector<const SceneObject*> copyChildren, sourceChildren;
    ForEachLiveChild(copy, [&](const SceneObject& c) { copyChildren.push_back(&c); });
    ForEachLiveChild(source, [&](const SceneObject& c) { sourceChildren.push_back(&c); });
    if (copyChildren.size() != sourceChildren.size()) return false;
    for (size_t i = 0; i < copyChildren.size(); ++i) {
        const std::string& name = copyChildren[i]->name();
        // The name becomes one step of a '/' separated path, so it must be non-empty and free of
        // '/'. With two children called "Wheel", FindChild gives the same one for both, and the
        // comparison fails for the other.
        if (name != sourceChildren[i]->name() || name.empty() || name.find('/') != std::string::npos ||
            copy.FindChild(name) != copyChildren[i] || !SameShape(*copyChildren[i], *sourceChildren[i], instance))
            return false;
    }
    instance.copy[&source] = &copy;
    return true;
}

Json ContentWriter::WriteNode(const SceneObject& object) {
    auto it = instances_.find(&object);
    // For an instance the walk stops here: its children get no nodes of their own, only entries in
    // "set".
    return it == instances_.end() ? WritePlain(object) : WriteInstance(object, it->second);
}

Json ContentWriter::WritePlain(const SceneObject& object) {
    Json node = Json::object();
    node["name"] = object.name();
    if (auto id = ids_.find(&object); id != ids_.end()) node["id"] = id->second;
    for (const auto& field : ObjectType().ownFields()) {
        if (field->name() == "name" || field->Matches(&object, defaults_, nullptr)) continue;
        try {
            node[field->name()] = field->Write(&object, defaults_, nullptr, *this);
        } catch (ValueError& e) {
            Fail(object, field->name() + e.path(), e.what());
        }
    }
    Json components = Json::array();
    auto live = LiveComponents(object);
    // The index counts live components only, so it matches the position in the written array, not
    // in the object's own list.
    for (size_t i = 0; i < live.size(); ++i)
        components.push_back(WriteComponent(*live[i], "components[" + std::to_string(i) + "]"));
    if (!components.empty()) node["components"] = std::move(components);
    Json children = Json::array();
    ForEachLiveChild(object, [&](const SceneObject& child) { children.push_back(WriteNode(child)); });
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}

Json ContentWriter::WriteComponent(const Component& component, const std::string& where) {
    const SceneObject& object = component.sceneObject();
    const TypeInfo* type = TypeRegistry::Of(component);
    if (!type) Fail(object, where, "cannot write " + component.DebugName() + ": its class is not registered");
    const Component& fresh = DefaultOf(*type);
    Json entry = Json::object();
    entry["type"] = type->name();
    if (auto id = ids_.find(&component); id != ids_.end()) entry["id"] = id->second;
    for (const TypeInfo* t : type->Chain()) {
        for (const auto& field : t->ownFields()) {
            // A field expects a pointer to the class that declared it, so both component and
            // baseline are cast anew for each type of the chain.
            const void* owner = t->Cast(component);
            const void* baseline = t->Cast(fresh);
            if (field->Matches(owner, baseline, nullptr)) continue;
            try {
                entry[field->name()] = field->Write(owner, baseline, nullptr, *this);
            } catch (ValueError& e) {
                Fail(object, type->name() + "." + field->name() + e.path(), e.what());
            }
        }
    }
    return entry;
}

Json ContentWriter::WriteInstance(const SceneObject& object, const Instance& instance) {
    Json node = Json::object();
    node["template"] = instance.path;
    node["name"] = object.name();
    if (auto id = ids_.find(&object); id != ids_.end()) node["id"] = id->second;
    // The root's own fields go directly on the node. WriteDifferences starts with an empty path
    // and leaves them out for that reason.
    for (const auto& field : ObjectType().ownFields()) {
        if (field->name() == "name" || field->Matches(&object, instance.source, nullptr)) continue;
        try {
            node[field->name()] = field->Write(&object, instance.source, nullptr, *this);
        } catch (ValueError& e) {
            Fail(object, field->name() + e.path(), e.what());
        }
    }
    Json set = Json::object();
    WriteDifferences(object, *instance.source, "", InstanceRemap(instance), set);
    if (!set.empty()) node["set"] = std::move(set);
    return node;
}

// Adds one flat key per changed value. For a component type "Body" with field "mass" on child
// "Arm", the path "Arm" gives the prefix "Arm/" and the key "Arm/Body.mass"; on the root the key
// is just "Body.mass". An inherited field is also listed under the component's own type name.
void ContentWriter::WriteDifferences(const SceneObject& copy, const SceneObject& source, const std::string& path,
                                     const CopyContext& remap, Json& set) {
    const std::string prefix = path.empty() ? "" : path + "/";
    auto write = [&](const FieldInfo& field, const void* owner, const void* baseline, const std::string& key) {
        if (field.Matches(owner, baseline, &remap)) return;
        try {
            set[key] = field.Write(owner, baseline, &remap, *this);
        } catch (ValueError& e) {
            Fail(copy, "set." + key + e.path(), e.what());
        }
    };
    if (!path.empty())
        for (const auto& field : ObjectType().ownFields())
            if (field->name() != "name") write(*field, &copy, &source, prefix + "SceneObject." + field->name());
    auto copies = LiveComponents(copy), sources = LiveComponents(source);
    // Indexing sources without a size check relies on SameShape having accepted this pair; the
    // same holds for sourceChildren below.
    for (size_t i = 0; i < copies.size(); ++i) {
        const TypeInfo* type = TypeRegistry::Of(*copies[i]);
        for (const TypeInfo* t : type->Chain())
            for (const auto& field : t->ownFields())
                write(*field, t->Cast(*copies[i]), t->Cast(*sources[i]), prefix + type->name() + "." + field->name());
    }
    std::vector<const SceneObject*> sourceChildren;
    ForEachLiveChild(source, [&](const SceneObject& c) { sourceChildren.push_back(&c); });
    size_t i = 0;
    ForEachLiveChild(copy, [&](const SceneObject& child) {
        WriteDifferences(child, *sourceChildren[i++], prefix + child.name(), remap, set);
    });
}

// Creates the default component on first use and keeps it on the shared defaults_ object, so both
// passes compare with the same baseline.
const Component& ContentWriter::DefaultOf(const TypeInfo& type) {
    auto it = defaultComponents_.find(&type);
    if (it != defaultComponents_.end()) return *it->second;
    const Component& fresh = type.AddTo(*defaults_);
    defaultComponents_.emplace(&type, &fresh);
    return fresh;
}

// Gives back the existing id or makes one from the name. Three objects called "Door" get "Door",
// "Door-2" and "Door-3"; a "Body" component on the first gets "Door.Body".
const std::string& ContentWriter::IdOf(const Object& target) {
    if (auto it = ids_.find(&target); it != ids_.end()) return it->second;
    std::string base;
    if (auto* object = dynamic_cast<const SceneObject*>(&target)) {
        base = object->name();
    } else {
        auto& c = static_cast<const Component&>(target);
        base = c.sceneObject().name() + "." + TypeRegistry::Of(c)->name();
    }
    // In a reference '/' separates the id from the path after it, so a name such as "a/b" becomes
    // "a_b".
    for (char& ch : base)
        if (ch == '/') ch = '_';
    if (base.empty()) base = "object";
    std::string id = base;
    for (int n = 2; byId_.count(id); ++n) id = base + "-" + std::to_string(n);
    byId_[id] = &target;
    // References to values of an unordered_map survive later insertions, so the returned string
    // stays valid while more ids are made.
    return ids_[&target] = id;
}

// Climbs from the object and puts each name in front: "Hand", then "Arm/Hand". The anchor itself
// gives an empty path. The anchor must be the object or one of its ancestors, or the climb never
// meets it.
std::string ContentWriter::PathBelow(const SceneObject& anchor, const SceneObject& object) const {
    std::string path;
    for (const SceneObject* o = &object; o != &anchor; o = o->parent()) path = path.empty() ? o->name() : o->name() + "/" + path;
    return path;
}

// Follows a finished reference text, without its leading '@', to see where it leads. The id must
// already be in byId_, which is why callers run IdOf first; null means the text leads nowhere or
// to an unsuitable type.
const Object* ContentWriter::Resolve(const std::string& text, const TypeInfo* wanted) const {
    try {
        ReferencePath path = ReferencePath::Parse(std::string_view(text).substr(1));
        auto it = byId_.find(path.id);
        if (it == byId_.end()) return nullptr;
        return &ReferencePath::Fit(path.Follow(const_cast<Object&>(*it->second), text), wanted, text);
    } catch (const ValueError&) {
        return nullptr;
    }
}

Json ContentWriter::WriteReference(const Object& target, const TypeInfo* wanted) {
    auto* object = dynamic_cast<const SceneObject*>(&target);
    const SceneObject& owner = object ? *object : static_cast<const Component&>(target).sceneObject();
    if (!inTree_.count(&target)) {
        std::string path = content_.templates().PathOf(owner);
        if (!path.empty()) {
            std::string text = "template:" + path;
            try {
                // Fit may pick another object to suit the wanted type, so the text is used only
                // when it yields exactly this target.
                if (&ReferencePath::Fit(const_cast<SceneObject&>(owner), wanted, text) == &target) return text;
            } catch (const ValueError&) {
            }
            throw ValueError("cannot name this component of template " + path + " by the template alone");
        }
        throw ValueError("refers to " + owner.Path() + ", which is outside the tree being written");
    }
    auto inside = insideOf_.find(&target);
    if (inside == insideOf_.end()) {
        if (object || ids_.count(&target)) return "@" + IdOf(target);
        std::string text = "@" + IdOf(owner) + "/" + TypeRegistry::Of(target)->name();
        if (Resolve(text, wanted) == &target) return text;
        return "@" + IdOf(target);  // not the first of its type: it gets an id of its own
    }
    // An instance node carries an id for its root only, so its parts are named by a path from
    // there, such as "@Car/Arm/Body" for a component on child "Arm".
    const SceneObject& anchor = *inside->second;
    std::string below = PathBelow(anchor, owner);
    std::string text = "@" + IdOf(anchor) + (below.empty() ? "" : "/" + below);
    if (!object) text += "/" + TypeRegistry::Of(target)->name();
    if (Resolve(text, wanted) == &target) return text;
    throw ValueError("cannot name " + owner.Path() + " inside its template instance: a name reads as a component type");
}

}  // namespace engine
