#pragma once
// Counts what one content file builds (objects, components, colliders, how deep objects nest),
// template copies included, and says which limit of ContentLimits.h the next addition passes.
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

class SceneObject;
class TypeInfo;

class ContentTally {
public:
    ContentTally();
    // Each returns the message of the limit passed, counting the addition only when none is.
    std::optional<std::string> AddObject(int depth);  // the root has depth 1
    std::optional<std::string> AddComponent(const TypeInfo& type);
    std::optional<std::string> AddCopy(const SceneObject& root, int depth);  // a template copy rooted at that depth

private:
    const TypeInfo* collider_;  // null while physics types are not registered
    std::size_t objects_ = 0, components_ = 0, colliders_ = 0;
};

}  // namespace engine
