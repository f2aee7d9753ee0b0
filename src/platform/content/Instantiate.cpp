/*
 * Copies objects, templates and components into the running scene. The overloads all end in
 * CopyLive, which does the copying inside one build scope; the caller supplies the copier so that
 * it can still be asked about the copy afterwards.
 */
#include "platform/content/Instantiate.h"

#include <cassert>

#include "platform/content/ContentSystem.h"
#include "platform/content/TreeCopier.h"
#include "platform/core/Runtime.h"

namespace engine {

namespace {

SceneObject& CopyLive(const SceneObject& original, SceneObject* parent, TreeCopier& copier) {
    Runtime& runtime = Runtime::Current();
    Runtime::BuildScope build(runtime);  // Awake/OnEnable once the whole copy exists
    return copier.Copy(original, parent, runtime.activeScene());
}

}  // namespace

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    TreeCopier copier(Runtime::Current());
    return CopyLive(original, parent, copier);
}

SceneObject& Instantiate(const Template& original, SceneObject* parent) {
    assert(original && "instantiating a template handle that names no template");
    return Instantiate(*original.root(), parent);
}

// Copies the whole object that owns the component, then uses the same copier to find the
// counterpart of the original. A new copier would know nothing of this copy.
Component& InstantiateComponent(const Component& original, SceneObject* parent) {
    TreeCopier copier(Runtime::Current());
    CopyLive(original.sceneObject(), parent, copier);
    return static_cast<Component&>(*copier.Remap(const_cast<Component*>(&original)));
}

bool IsPrefab(const SceneObject& object) {
    auto* content = Runtime::Current().FindModule<ContentSystem>();
    // Without a content module there is no template store, so the answer is false.
    return content && content->templates().Contains(object);
}

}  // namespace engine
