/*
 * Connects runtime hooks to the interface: pointer events go to the current event system, if there
 * is one, and a loaded scene is checked, a problem being logged without stopping the load.
 */
#include "platform/ui/UiModule.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventSystemCheck.h"

namespace engine {

namespace {
// Borrowed pointers: the scene keeps owning its roots.
std::vector<SceneObject*> RootsOf(const Scene& scene) {
    std::vector<SceneObject*> roots;
    for (const auto& root : scene.roots()) roots.push_back(root.get());
    return roots;
}
}  // namespace

void UiModule::DeliverPointerEvents() {
    if (EventSystem* system = EventSystem::current()) system->Process();
}

void UiModule::OnSceneLoaded(Scene& scene) {
    if (auto problem = EventSystemCheck::Problem(scene.name(), RootsOf(scene), RootsOf(Runtime::Current().persistentScene())))
        Log::Error(*problem);
}

}  // namespace engine
