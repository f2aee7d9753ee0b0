#pragma once
// Looks at every active moving body under a level's root after a frame: its position must be a
// finite number and, unless the stage rules let it out, lie on the stage. Bodies the level
// destroys or pools (inactive) are not looked at.
#include <optional>
#include <string>

#include "tools/monkey/StageRules.h"

namespace engine {
class SceneObject;
}  // namespace engine

class BodyWatch {
public:
    static std::optional<std::string> Check(const engine::SceneObject& root, const StageRules& rules);  // the first fault, in words
};
