#pragma once
// A screen's buttons, toggles and sliders are pressed only through an event system; a scene
// built without one shows controls nobody can press. This names such a scene and its controls,
// so the content that forgot it is found at load, not by a player.
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class EventSystemCheck {
public:
    /// The problem with the trees of one scene: interactable controls (also on inactive objects,
    /// which show later) and no EventSystem among the trees or the ones kept across scene loads.
    static std::optional<std::string> Problem(const std::string& sceneName, const std::vector<SceneObject*>& roots,
                                              const std::vector<SceneObject*>& keptRoots = {});
};

}  // namespace engine
