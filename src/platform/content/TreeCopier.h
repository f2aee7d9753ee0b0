#pragma once
#include <unordered_map>

#include "platform/content/ValueContext.h"

namespace engine {

class Runtime;
class Scene;
class SceneObject;

/// Copies an object tree through the field table: every object and component is created first,
/// then each gets the original's field values, references into the original tree landing in
/// the copy and all others kept. Fields outside the table keep their construction values. It
/// makes no lifecycle call itself: Instantiate wraps it in a BuildScope, loading copies into
/// the staging scene.
class TreeCopier final : public CopyContext {
public:
    explicit TreeCopier(Runtime& runtime) : runtime_(runtime) {}

    /// The copy of original (and its descendants not destroyed) under parent, or as a root of
    /// scene when parent is null. Throws std::logic_error, before creating anything, when a
    /// component's class is not registered or cannot be created.
    SceneObject& Copy(const SceneObject& original, SceneObject* parent, Scene& scene);
    Object* Remap(Object* target) const override;

private:
    Runtime& runtime_;
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine
