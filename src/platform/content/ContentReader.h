#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/ContentDocument.h"
#include "platform/content/ContentJson.h"
#include "platform/content/ContentTally.h"
#include "platform/content/ValueContext.h"

namespace engine {

class Component;
class ContentSystem;
class SceneObject;
class TypeInfo;

/// Builds one content file's tree in the staging scene: every object, component and template
/// copy first, then the fields and template overrides, references resolving against the
/// finished tree. A failure destroys everything built and throws ContentError.
class ContentReader final : public ReadContext {
public:
    ContentReader(ContentSystem& content, std::string file) : content_(content), file_(std::move(file)) {}
    ContentDocument Build(const Json& json);

    Object& ResolveReference(std::string_view text, const TypeInfo* wanted) override;
    Template LoadTemplate(std::string_view path) override;
    std::shared_ptr<const void> LoadAsset(std::type_index type, std::string_view path) override;

private:
    struct ComponentNode {
        Component* component;
        const TypeInfo* type;
        const Json* json;
    };
    struct InstanceNode {
        SceneObject* root;
        const Json* json;
        std::string path;
    };

    // depth: the new object's, the root's being 1
    SceneObject& CreateNode(const Json& json, SceneObject* parent, const std::string& where, int depth);
    SceneObject& CreatePlain(const Json& json, SceneObject* parent, const std::string& where, int depth);
    SceneObject& CreateInstance(const Json& json, SceneObject* parent, const std::string& where, int depth);
    void ReadObjectKeys(SceneObject& object, const Json& json, const char* const* skip);
    void AddId(Object& target, const Json& id, const SceneObject& object, const std::string& field);
    void ReadComponentFields(const ComponentNode& node);
    void ReadOverrides(const InstanceNode& node);
    [[noreturn]] void Fail(const SceneObject* object, const std::string& field, const std::string& message) const;

    ContentSystem& content_;
    std::string file_;
    SceneObject* root_ = nullptr;
    ContentDocument document_;
    std::unordered_map<std::string, Object*> byId_;
    std::vector<ComponentNode> components_;
    std::vector<InstanceNode> instances_;
    ContentTally tally_;
};

}  // namespace engine
