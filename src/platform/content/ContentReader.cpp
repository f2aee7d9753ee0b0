/*
 * Builds an object tree from parsed JSON in two passes. The first walks the JSON recursively,
 * creating plain objects, components and template copies, reading each object's own keys, and
 * recording ids and pointers to the JSON still to be read. The second fills component fields and
 * then template overrides from those records, so a reference can name something that stands later
 * in the file. Field readers call back into this class for references, templates and assets. A
 * ValueError is caught where the field is known and becomes a ContentError with the object's path.
 * One reader serves one Build.
 */
#include "platform/content/ContentReader.h"

#include <algorithm>
#include <cstring>

#include "platform/content/ContentError.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/ReferencePath.h"
#include "platform/content/TreeCopier.h"
#include "platform/content/TypeRegistry.h"
#include "platform/content/ValueError.h"
#include "platform/core/Runtime.h"

namespace engine {

namespace {

const char* const kPlainKeys[] = {"id", "name", "components", "children", nullptr};
const char* const kInstanceKeys[] = {"id", "name", "template", "set", nullptr};
const char* const kObjectFields[] = {"layer", "active", "position", "rotation", "scale"};

// Walks to the null entry, so a list passed here must end in nullptr. kObjectFields has no such
// end and is searched by its array bounds instead.
bool Listed(const char* const* list, const std::string& key) {
    for (; *list; ++list)
        if (key == *list) return true;
    return false;
}

bool IsObjectField(const std::string& key) {
    return std::any_of(std::begin(kObjectFields), std::end(kObjectFields), [&](const char* k) { return key == k; });
}

// SceneObject must be registered with a field for each name in kObjectFields, since this lookup
// and the one in ReadObjectKeys are dereferenced directly.
const TypeInfo& ObjectType() { return *TypeRegistry::Find(typeid(SceneObject)); }

}  // namespace

// The object is null while the root does not exist yet, which leaves the path empty. A problem
// found before a child exists is reported on its parent, with the child's place in `field`.
void ContentReader::Fail(const SceneObject* object, const std::string& field, const std::string& message) const {
    throw ContentError(file_, object ? object->Path() : std::string(), field, message);
}

// `json` must stay alive and unchanged during the call, because the recorded nodes point into it.
// The document is moved out at the end, so a second call would start from leftover state.
ContentDocument ContentReader::Build(const Json& json) {
    try {
        CreateNode(json, nullptr, "", 1);
        // Waits until the whole tree exists and byId_ is complete; read any earlier, an "@id"
        // pointing further down the file would not be found.
        for (const ComponentNode& node : components_) ReadComponentFields(node);
        for (const InstanceNode& node : instances_) ReadOverrides(node);
    } catch (...) {
        // Never live and never awakened: the handles read null at once, the memory goes at the
        // end of the frame, and no lifecycle call runs.
        if (root_) content_.runtime().Destroy(*root_);
        throw;
    }
    document_.file = file_;
    document_.root = root_;
    return std::move(document_);
}

// The presence of "template" alone picks the kind of node. `where` is the node's place in its
// parent's JSON, such as "children[2]", and is empty for the root.
SceneObject& ContentReader::CreateNode(const Json& json, SceneObject* parent, const std::string& where, int depth) {
    if (!json.is_object()) Fail(parent, where, "expected an object, got " + ContentJson::Describe(json));
    return json.contains("template") ? CreateInstance(json, parent, where, depth) : CreatePlain(json, parent, where, depth);
}

// Creates the object, then its components, then its children, depth first. Component entries are
// only checked and recorded here; their fields are read later by ReadComponentFields.
SceneObject& ContentReader::CreatePlain(const Json& json, SceneObject* parent, const std::string& where, int depth) {
    std::string prefix = where.empty() ? "" : where + ".";
    // Counted before anything is created. This is also what ends the recursion through CreateNode,
    // as a node below the depth limit fails here.
    if (auto problem = tally_.AddObject(depth)) Fail(parent, where, *problem);
    // The key is tested first because reading a missing key from a const Json is undefined. For
    // "children[2]" the field reads "children[2].name", for the root just "name".
    if (!json.contains("name")) Fail(parent, prefix + "name", "an object needs a name");
    if (!json["name"].is_string()) Fail(parent, prefix + "name", "expected a string, got " + ContentJson::Describe(json["name"]));
    Runtime& runtime = content_.runtime();
    SceneObject& object = parent ? runtime.CreateObject(json["name"].get<std::string>(), parent)
                                 : runtime.CreateObjectIn(content_.staging(), json["name"].get<std::string>());
    // Set as soon as the root exists, so that Build can destroy it whatever fails next.
    if (!root_) root_ = &object;
    ReadObjectKeys(object, json, kPlainKeys);
    if (json.contains("id")) AddId(object, json["id"], object, "id");

    if (json.contains("components")) {
        const Json& list = json["components"];
        if (!list.is_array()) Fail(&object, "components", "expected an array, got " + ContentJson::Describe(list));
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& entry = list[i];
            std::string at = "components[" + std::to_string(i) + "]";
            if (!entry.is_object()) Fail(&object, at, "expected an object, got " + ContentJson::Describe(entry));
            if (!entry.contains("type") || !entry["type"].is_string()) Fail(&object, at + ".type", "a component needs a type name");
            std::string name = entry["type"].get<std::string>();
            const TypeInfo* type = TypeRegistry::Find(name);
            if (!type) Fail(&object, at + ".type", "unknown component type \"" + name + "\"");
            if (!type->isComponent()) Fail(&object, at + ".type", name + " is not a component type");
            if (!type->canCreate()) Fail(&object, at + ".type", name + " cannot be created: it is abstract");
            // Asked before AddTo, so a component over the limit is never added.
            if (auto problem = tally_.AddComponent(*type)) Fail(&object, at + ".type", *problem);
            Component& c = type->AddTo(object);
            if (entry.contains("id")) AddId(c, entry["id"], object, at + ".id");
            // Keeps the address of the entry inside the caller's JSON, not a copy of it.
            components_.push_back({&c, type, &entry});
        }
    }
    if (json.contains("children")) {
        const Json& list = json["children"];
        if (!list.is_array()) Fail(&object, "children", "expected an array, got " + ContentJson::Describe(list));
        for (size_t i = 0; i < list.size(); ++i) CreateNode(list[i], &object, "children[" + std::to_string(i) + "]", depth + 1);
    }
    return object;
}

// Places a copy of a template, then applies the instance's own keys over it. The "set" overrides
// are only checked for being an object here and wait for ReadOverrides.
SceneObject& ContentReader::CreateInstance(const Json& json, SceneObject* parent, const std::string& where, int depth) {
    std::string field = where.empty() ? "template" : where + ".template";
    if (!json["template"].is_string()) Fail(parent, field, "expected a template path, got " + ContentJson::Describe(json["template"]));
    std::string path = json["template"].get<std::string>();
    Template source;
    try {
        source = LoadTemplate(path);
    } catch (const ValueError& e) {
        // The template's problem is reported on the parent at the "template" key, since no copy
        // exists yet.
        Fail(parent, field, e.what());
    }
    TreeCopier copier(content_.runtime());
    SceneObject& object = copier.Copy(*source.root(), parent, content_.staging());
    if (!root_) root_ = &object;
    // The size of a copy is known only once it is made, so it is counted afterwards. root_ is
    // already set, and a copy with a parent hangs under the root, so a failure here still destroys
    // it.
    if (auto problem = tally_.AddCopy(object, depth)) Fail(parent, field, *problem);
    if (json.contains("name")) {
        if (!json["name"].is_string()) Fail(&object, "name", "expected a string, got " + ContentJson::Describe(json["name"]));
        object.SetName(json["name"].get<std::string>());
    }
    ReadObjectKeys(object, json, kInstanceKeys);
    if (json.contains("id")) AddId(object, json["id"], object, "id");
    if (json.contains("set") && !json["set"].is_object())
        Fail(&object, "set", "expected an object of overrides, got " + ContentJson::Describe(json["set"]));
    instances_.push_back({&object, &json, path});
    document_.instances.emplace_back(&object, path);
    return object;
}

// Reads the keys that map directly to SceneObject fields. Those in `keys` are skipped because the
// caller handles them; any other key is an error, so a misspelt one is not silently dropped.
void ContentReader::ReadObjectKeys(SceneObject& object, const Json& json, const char* const* keys) {
    const TypeInfo& type = ObjectType();
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (Listed(keys, it.key())) continue;
        if (!IsObjectField(it.key()))
            Fail(&object, it.key(), keys == kPlainKeys ? "unknown key; an object takes id, name, layer, active, position, "
                                                         "rotation, scale, components and children"
                                                       : "unknown key; a template instance takes template, id, name, "
                                                         "layer, active, position, rotation, scale and set");
        try {
            type.FindField(it.key())->Read(&object, it.value(), *this);
        } catch (const ValueError& e) {
            // e.path() tells where inside the value the problem lies and is appended to the key.
            Fail(&object, it.key() + e.path(), e.what());
        }
    }
}

// Objects and components share one set of ids per file. Ids inside a template's own file are not
// added here, only the one given to the instance.
void ContentReader::AddId(Object& target, const Json& id, const SceneObject& object, const std::string& field) {
    if (!id.is_string() || id.get<std::string>().empty() || id.get<std::string>().find('/') != std::string::npos)
        Fail(&object, field, "an id is a non-empty string without /, got " + ContentJson::Describe(id));
    // emplace leaves an existing entry alone and returns false in `second`, which is how a
    // duplicate shows.
    if (!byId_.emplace(id.get<std::string>(), &target).second) Fail(&object, field, "the id " + id.dump() + " is used twice");
    document_.ids.emplace_back(&target, id.get<std::string>());
}

void ContentReader::ReadComponentFields(const ComponentNode& node) {
    const SceneObject& object = node.component->sceneObject();
    for (auto it = node.json->begin(); it != node.json->end(); ++it) {
        if (it.key() == "type" || it.key() == "id") continue;
        std::string field = node.type->name() + "." + it.key();
        const FieldInfo* info = node.type->FindField(it.key());
        if (!info) Fail(&object, field, "unknown field");
        try {
            // The field's owner can be another type than node.type, so the component is first cast
            // to the type that the field reads from.
            info->Read(info->owner().Cast(*node.component), it.value(), *this);
        } catch (const ValueError& e) {
            Fail(&object, field + e.path(), e.what());
        }
    }
}

// Applies the overrides in file order. "Spout/Kettle.radius" splits at the last slash into the
// path "Spout" and "Kettle.radius", and that at its last dot into the type "Kettle" and the field
// "radius". "SceneObject.active" has no slash, so it goes to the copy's root.
void ContentReader::ReadOverrides(const InstanceNode& node) {
    if (!node.json->contains("set")) return;
    const Json& set = (*node.json)["set"];
    for (auto it = set.begin(); it != set.end(); ++it) {
        const std::string& key = it.key();
        std::string field = "set." + key;
        size_t slash = key.rfind('/');
        std::string path = slash == std::string::npos ? "" : key.substr(0, slash);
        std::string member = slash == std::string::npos ? key : key.substr(slash + 1);
        // Searched only after the last slash, so a dot in a child's name does no harm. The test
        // below refuses a missing dot and an empty type or field, as in ".radius" or "Kettle.".
        size_t dot = member.rfind('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == member.size())
            Fail(node.root, field, "an override is keyed \"Child/Path/Type.field\"");
        std::string typeName = member.substr(0, dot), fieldName = member.substr(dot + 1);

        SceneObject* object = path.empty() ? node.root : node.root->FindChild(path);
        if (!object) Fail(node.root, field, "template " + node.path + " has no object \"" + path + "\"");
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type) Fail(node.root, field, "unknown type \"" + typeName + "\"");
        // Stays the object itself unless the type is a component, which is how
        // "SceneObject.active" reaches the object's own field.
        Object* target = object;
        if (type->isComponent()) {
            target = FindComponent(*object, *type);
            if (!target) Fail(node.root, field, object->name() + " has no " + typeName);
        }
        const FieldInfo* info = type->FindField(fieldName);
        if (!info) Fail(node.root, field, "unknown field");
        try {
            info->Read(info->owner().Cast(*target), it.value(), *this);
        } catch (const ValueError& e) {
            Fail(node.root, field + e.path(), e.what());
        }
    }
}

// Takes two forms: "template:" followed by a path, whose 9-character prefix is cut off, gives the
// template's root, and "@" looks up an id of this file and follows the rest of the path from
// there. Both results go through Fit with the wanted type. Errors are ValueErrors, as only the
// calling field reader's caller knows the object and field.
Object& ContentReader::ResolveReference(std::string_view text, const TypeInfo* wanted) {
    if (text.rfind("template:", 0) == 0) {
        Template t = LoadTemplate(text.substr(9));
        return ReferencePath::Fit(*t.root(), wanted, text);
    }
    if (text.empty() || text.front() != '@')
        throw ValueError("expected a reference (\"@id\" or \"template:path\"), got \"" + std::string(text) + "\"");
    ReferencePath path = ReferencePath::Parse(text.substr(1));
    auto it = byId_.find(path.id);
    if (it == byId_.end()) throw ValueError("no object or component in this file has the id \"" + path.id + "\"");
    return ReferencePath::Fit(path.Follow(*it->second, text), wanted, text);
}

Template ContentReader::LoadTemplate(std::string_view path) { return content_.templates().Load(path); }

std::shared_ptr<const void> ContentReader::LoadAsset(std::type_index type, std::string_view path) {
    return content_.assets().Load(type, path);
}

}  // namespace engine
