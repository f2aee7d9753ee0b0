/*
 * Searches the levels under a root and describes the first option whose hint isn't set, stopping
 * there.
 */
#include "game/flow/LevelHintCheck.h"

#include "game/flow/Level.h"
#include "game/flow/LevelOption.h"
#include "platform/core/SceneObject.h"

using namespace engine;

std::optional<std::string> LevelHintCheck::Problem(const SceneObject& root) {
    for (const Level* level : root.GetComponentsInChildren<Level>(true))
        for (size_t i = 0; i < level->playOptions.size(); ++i) {
            const LevelOption* option = level->playOptions[i].get();
            // Empty option slots are passed over, not reported; the index in the message counts
            // from 0.
            if (option && !option->hint)
                return level->sceneObject().name() + ": option " + std::to_string(i) + " (\"" + option->desciption +
                       "\") has no hint";
        }
    return std::nullopt;
}
