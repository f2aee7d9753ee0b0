/*
 * Measures the stage from the live scene. Of starts with the camera's view, widens it by the world
 * box of each wall, then takes from the level whether the bottom is open and which colliders may
 * pass the walls.
 */
#include "tools/monkey/StageRules.h"

#include <algorithm>

#include "game/flow/GamePlay.h"
#include "game/flow/Level.h"
#include "game/flow/LevelOption.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"

using namespace engine;

namespace {

// Works on edges, not sizes: x 0 width 4 joined with x 3 width 5 gives x 0, width 8.
Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

/// The world rectangle around a box collider, whatever its object's turn and scale.
Rect WorldBox(const BoxCollider2D& box) {
    const Affine2& world = box.sceneObject().worldMatrix();
    const Vec2 half = box.size() * 0.5f;
    // All four corners are transformed, since on a turned box any of them can be the outermost;
    // low and high start at the first.
    Vec2 low = world.TransformPoint(box.offset() - half), high = low;
    for (Vec2 corner : {Vec2{-half.x, half.y}, Vec2{half.x, -half.y}, half}) {
        const Vec2 p = world.TransformPoint(box.offset() + corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

StageRules StageRules::Of(const GamePlay& play, const Level& level) {
    StageRules rules;
    if (const Camera* camera = Camera::main()) rules.stage = camera->WorldView();
    for (const Ref<Collider>& wall : play.limiterCols) {
        if (!wall) continue;
        const auto* box = dynamic_cast<const BoxCollider2D*>(wall.get());
        if (!box) throw StageRulesError("stage wall " + wall->sceneObject().Path() + " is not a box collider; the stage is measured from box walls");
        rules.stage = Union(rules.stage, WorldBox(*box));
    }
    const int option = level.playingId();
    // With no valid option playing, bottomOpen stays false and bodies must not leave below.
    if (option >= 0 && option < static_cast<int>(level.playOptions.size()) && level.playOptions[option])
        rules.bottomOpen = !level.playOptions[option]->useBottomLimiter;
    for (const Ref<Collider>& col : level.ignoreLimiterCols)
        if (col) rules.passWalls.push_back(col.get());
    return rules;
}
