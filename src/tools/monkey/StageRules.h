#pragma once
// Where the bodies of a level in play must stay: the stage is the smallest rectangle holding the
// camera's view and the outer faces of the play scene's four stage walls (box colliders), so a
// body outside it has gone through or past a wall. A level may let bodies out on purpose: its
// ignoreLimiterCols pass through the walls, and an option without the bottom wall lets bodies fall
// out below.
#include <stdexcept>
#include <vector>

#include "platform/core/Math.h"

namespace engine {
class Collider;
}  // namespace engine
class GamePlay;
class Level;

struct StageRulesError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct StageRules {
    engine::Rect stage;
    bool bottomOpen = false;                           // bodies may leave below the stage
    std::vector<const engine::Collider*> passWalls;    // bodies made only of these may leave anywhere

    static StageRules Of(const GamePlay& play, const Level& level);  // throws StageRulesError naming a wall that is not a box
};
