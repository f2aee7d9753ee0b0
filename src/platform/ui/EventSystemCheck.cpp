/*
 * Searches a scene's trees for an event system and, if there is none, builds a message from the
 * paths of its interactable controls.
 */
#include "platform/ui/EventSystemCheck.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace engine {

namespace {

constexpr size_t kNamedControls = 3;  // enough to find the screen; the count says the rest

bool HoldsEventSystem(const std::vector<SceneObject*>& roots) {
    // An event system on an inactive object counts as well, as the search includes those.
    for (SceneObject* root : roots)
        if (!root->GetComponentsInChildren<EventSystem>(true).empty()) return true;
    return false;
}

}  // namespace

std::optional<std::string> EventSystemCheck::Problem(const std::string& sceneName, const std::vector<SceneObject*>& roots,
                                                     const std::vector<SceneObject*>& keptRoots) {
    if (HoldsEventSystem(roots) || HoldsEventSystem(keptRoots)) return std::nullopt;
    std::vector<std::string> controls;
    // Only the scene's own roots are searched for controls; the kept roots matter solely for their
    // event system.
    for (SceneObject* root : roots)
        for (Selectable* control : root->GetComponentsInChildren<Selectable>(true))
            if (control->interactable) controls.push_back(control->sceneObject().Path());
    if (controls.empty()) return std::nullopt;
    std::string named;
    for (size_t i = 0; i < controls.size() && i < kNamedControls; ++i) named += (i ? ", " : "") + controls[i];
    // Five controls give three paths followed by "and 2 more".
    if (controls.size() > kNamedControls) named += " and " + std::to_string(controls.size() - kNamedControls) + " more";
    return "scene \"" + sceneName + "\" holds controls (" + named + ") but no event system: nobody can press them";
}

}  // namespace engine
