/*
 * Counts the objects, components and colliders of one file against the content limits. Each Add
 * call returns a message when a limit is passed and nothing otherwise, leaving it to the caller to
 * raise the error. Whole template copies go through the same counters as single objects.
 */
#include "platform/content/ContentTally.h"

#include <utility>
#include <vector>

#include "platform/content/ContentLimits.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace engine {

namespace {
std::string Over(std::size_t limit, const char* what) {
    return "more than " + std::to_string(limit) + " " + what + " in one file, template copies included";
}
}  // namespace

ContentTally::ContentTally() : collider_(TypeRegistry::Find(typeid(Collider))) {}

std::optional<std::string> ContentTally::AddObject(int depth) {
    if (depth > ContentLimits::kObjectDepth)
        return "objects nested more than " + std::to_string(ContentLimits::kObjectDepth) + " deep, template copies included";
    // Compared before counting: object 10000 is accepted and the next one refused.
    if (objects_ == ContentLimits::kObjects) return Over(ContentLimits::kObjects, "objects");
    ++objects_;
    return std::nullopt;
}

// Both limits are tested before either counter changes, so a refused component is not counted. A
// collider counts as a component too.
std::optional<std::string> ContentTally::AddComponent(const TypeInfo& type) {
    if (components_ == ContentLimits::kComponents) return Over(ContentLimits::kComponents, "components");
    const bool collider = collider_ && type.IsA(*collider_);
    if (collider && colliders_ == ContentLimits::kColliders) return Over(ContentLimits::kColliders, "colliders");
    ++components_;
    if (collider) ++colliders_;
    return std::nullopt;
}

// For a copy placed at depth 39, a child is at 40 and still fits, while a grandchild at 41 is
// refused. Counts made before the refusal remain.
std::optional<std::string> ContentTally::AddCopy(const SceneObject& root, int depth) {
    // Without recursion: the copy's depth is what is being checked.
    std::vector<std::pair<const SceneObject*, int>> pending{{&root, depth}};
    while (!pending.empty()) {
        auto [object, at] = pending.back();
        pending.pop_back();
        if (auto problem = AddObject(at)) return problem;
        for (const auto& c : object->components())
            if (const TypeInfo* type = TypeRegistry::Of(*c))
                if (auto problem = AddComponent(*type)) return problem;
        for (size_t i = 0; i < object->childCount(); ++i) pending.emplace_back(object->GetChild(i), at + 1);
    }
    return std::nullopt;
}

}  // namespace engine
