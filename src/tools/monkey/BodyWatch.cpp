/*
 * Walks the rigid bodies below a level's root and returns a sentence about the first one whose
 * position breaks the stage rules, or nothing. Check puts the cheap tests first and leaves the
 * search through a body's colliders to PassesWalls, for bodies already found outside.
 */
#include "tools/monkey/BodyWatch.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// Colliders that belong to another body are skipped. One own collider missing from passWalls gives
// false, and so does having no own collider.
bool PassesWalls(const Rigidbody2D& body, const StageRules& rules) {
    bool any = false;
    for (const Collider* col : body.sceneObject().GetComponentsInChildren<Collider>()) {
        if (col->attachedRigidbody() != &body) continue;
        if (std::find(rules.passWalls.begin(), rules.passWalls.end(), col) == rules.passWalls.end()) return false;
        any = true;
    }
    return any;
}

std::string Describe(const Rigidbody2D& body, Vec2 at, const char* what) {
    std::ostringstream line;
    line << "body " << body.sceneObject().Path() << " " << what << " at (" << at.x << ", " << at.y << ")";
    return line.str();
}

}  // namespace

std::optional<std::string> BodyWatch::Check(const SceneObject& root, const StageRules& rules) {
    const Rect& stage = rules.stage;
    for (const Rigidbody2D* body : root.GetComponentsInChildren<Rigidbody2D>()) {
        const Vec2 at = body->position();
        // Comes before the static test, so static bodies are checked for this too.
        if (!std::isfinite(at.x) || !std::isfinite(at.y)) return Describe(*body, at, "has a position that is not a finite number");
        if (body->bodyType() == RigidbodyType2D::Static || stage.Contains(at)) continue;
        // With a stage from x -3 to 3, a body below it at x 2 is let go, while one at x 4 goes on
        // to PassesWalls.
        if (rules.bottomOpen && at.y < stage.y && at.x >= stage.x && at.x <= stage.x + stage.width) continue;
        if (PassesWalls(*body, rules)) continue;
        std::ostringstream bounds;
        bounds << "left the stage [" << stage.x << ", " << stage.x + stage.width << "] x [" << stage.y << ", " << stage.y + stage.height << "]";
        return Describe(*body, at, bounds.str().c_str());
    }
    return std::nullopt;
}
