#pragma once
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/content/ContentDocument.h"
#include "platform/content/ContentJson.h"
#include "platform/content/ValueContext.h"

namespace engine {

class Component;
class ContentSystem;
class SceneObject;
class TypeInfo;

/// Writes an object tree as a content file that loads back to the same objects, keeping only
/// values that differ from a new object's or component's. Template instances of the document
/// are written as instances with "set" overrides when the copy still has its template's shape
/// (same children and components, every one addressable by name and type); otherwise in full.
/// Referenced objects without an id get one made from their name.
class ContentWriter final : public WriteContext {
public:
    ContentWriter(ContentSystem& content, const ContentDocument* document);
    ~ContentWriter() override;
    ContentWriter(const ContentWriter&) = delete;
    ContentWriter& operator=(const ContentWriter&) = delete;

    Json Write(const SceneObject& root);  // throws ContentError naming the object and field
    Json WriteReference(const Object& target, const TypeInfo* wanted) override;

private:
    struct Instance {
        std::string path;
        const SceneObject* source;                              // the template's root
        std::unordered_map<const Object*, const Object*> copy;  // template object or component -> its copy here
    };
    class InstanceRemap;

    void Prepare(const SceneObject& root);
    bool SameShape(const SceneObject& copy, const SceneObject& source, Instance& instance) const;
    Json WriteNode(const SceneObject& object);
    Json WritePlain(const SceneObject& object);
    Json WriteInstance(const SceneObject& object, const Instance& instance);
    void WriteDifferences(const SceneObject& copy, const SceneObject& source, const std::string& path,
                          const CopyContext& remap, Json& set);
    Json WriteComponent(const Component& component, const std::string& where);
    const Component& DefaultOf(const TypeInfo& type);
    const std::string& IdOf(const Object& target);
    const Object* Resolve(const std::string& text, const TypeInfo* wanted) const;
    std::string PathBelow(const SceneObject& anchor, const SceneObject& object) const;
    [[noreturn]] void Fail(const SceneObject& object, const std::string& field, const std::string& message) const;

    ContentSystem& content_;
    const ContentDocument* document_;
    SceneObject* defaults_;  // a new object in the staging scene, with one new component of each type written
    std::unordered_map<const TypeInfo*, const Component*> defaultComponents_;
    std::unordered_set<const Object*> inTree_;
    std::unordered_map<const Object*, Instance> instances_;            // roots written as instances
    std::unordered_map<const Object*, const SceneObject*> insideOf_;  // parts of those instances -> the instance root
    std::unordered_map<const Object*, std::string> ids_;
    std::unordered_map<std::string, const Object*> byId_;
};

}  // namespace engine
