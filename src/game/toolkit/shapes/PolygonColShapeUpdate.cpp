/*
 * Copies the positions of scene points into a trigger collider's path. Start prepares the collider
 * and the buffer, then runs Update once so the path is there from the start; later Updates rebuild
 * it only when needed.
 */
#include "game/toolkit/shapes/PolygonColShapeUpdate.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"

using namespace engine;

void PolygonColShapeUpdate::Start() {
    col = GetComponent<PolygonCollider2D>();
    if (!col) col = &sceneObject().AddComponent<PolygonCollider2D>();
    pointPositions.resize(points.size());
    col->SetIsTrigger(true);
    Update();
}

void PolygonColShapeUpdate::Update() {
    if (!col) return;
    // ReadPoints stands first because it also refreshes pointPositions. Comparing with the
    // collider's own path means a refused path is tried again next frame, even if no point has
    // moved.
    if (!ReadPoints() && col->pathCount() == 1 && std::ranges::equal(col->points(), pointPositions)) return;
    try {
        col->SetPoints(pointPositions);
    } catch (const std::invalid_argument& e) {
        Log::Warning(DebugName() + ": " + e.what() + "; the collider keeps its last path");  // the points folded over
    }
}

bool PolygonColShapeUpdate::ReadPoints() {
    bool moved = false;
    for (size_t i = 0; i < points.size() && i < pointPositions.size(); ++i) {
        // A gone point keeps the last position read for it.
        if (!points[i]) continue;
        const Vec2 at = points[i]->position().xy();
        moved = moved || at != pointPositions[i];
        pointPositions[i] = at;
    }
    return moved;
}

void PolygonColShapeUpdate::Reflect(TypeBuilder<PolygonColShapeUpdate>& t) {
    t.Field("points", &PolygonColShapeUpdate::points);
}
