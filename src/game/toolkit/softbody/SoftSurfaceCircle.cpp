/*
 * Does for circles what SoftSurface does for capsules, with the opposite winding and a tangent
 * share set by content. Build prepares the ring and its springs while authoring; in play, Awake
 * fits the spline once and LateUpdate redraws it from the bodies' current places. The Vec2 and
 * float members are scratch space for the point being handled.
 */
#include "game/toolkit/softbody/SoftSurfaceCircle.h"

#include <algorithm>

#include "game/toolkit/softbody/SkinPoint.h"
#include "game/toolkit/softbody/SpringConnector.h"
#include "platform/core/SceneObject.h"

using namespace engine;

void SoftSurfaceCircle::Awake() {
    if (!ssc) return;
    // Gives the spline the point count that UpdateOutline insists on, so it has to run first.
    SkinPoint::FitToRing(*ssc, points, DebugName());
    UpdateOutline();
}

void SoftSurfaceCircle::LateUpdate() { UpdateOutline(); }

void SoftSurfaceCircle::UpdateOutline() {
    if (!ssc) return;
    const int n = static_cast<int>(points.size());
    if (ssc->pointCount() != n) return;  // Awake has said why
    for (int i = 0; i < n; ++i) {
        const CircleCollider2D* point = points[i].get();
        const CircleCollider2D* prev = points[(i + n - 1) % n].get();
        const CircleCollider2D* next = points[(i + 1) % n].get();
        // Points ahead of the gap have already moved in this pass, the rest stay put. With body 3
        // of 8 gone, points 0 and 1 are still placed and the loop ends at 2, whose next body is
        // missing.
        if (!point || !prev || !next) return;  // a ring that lost a body is not drawn further
        vertex = point->sceneObject().localPosition().xy();
        const Vec2 at = point->sceneObject().position().xy();
        const Vec2 before = prev->sceneObject().position().xy();
        const Vec2 after = next->sceneObject().position().xy();
        dir = after - before;
        distLeft = Vec2::Distance(at, before);
        distRight = Vec2::Distance(after, at);
        // A quarter turn right, which is inward on a clockwise ring: dir (1, 0) gives (0, -1), and
        // newRt then runs along (1, 0) again. A ring ordered the other way would have its skin
        // pushed inward.
        towardInside = SkinPoint::UnitOrZero(Vec2{dir.y, -dir.x});
        radius = point->radius() - borderThickness;
        // With the defaults a gap of 1 gives a tangent of 0.25, and the cap of 0.5 takes over from
        // a gap of 2.
        newRt = Vec2{-towardInside.y, towardInside.x} * std::min(distRight * splineRatio, maxSpline);
        lt = -SkinPoint::UnitOrZero(newRt) * std::min(distLeft * splineRatio, maxSpline);
        if (!SkinPoint::Place(*ssc, i, vertex, towardInside, radius, splineOffset, newRt, lt)) return;
    }
}

// Always replaces the ring, whatever was listed before. The springs are measured from where the
// bodies stand now, so that pose becomes the ring's rest shape.
void SoftSurfaceCircle::Build() {
    points.clear();
    for (CircleCollider2D* circle : sceneObject().GetComponentsInChildren<CircleCollider2D>(true)) points.emplace_back(circle);
    for (SpringConnector* connector : sceneObject().GetComponentsInChildren<SpringConnector>(true)) {
        // Clear goes first so that a repeated bake does not stack new springs on the old ones, and
        // because createJoints only appends to the joint list.
        connector->Clear();
        connector->createJoints();
    }
}

void SoftSurfaceCircle::Reflect(TypeBuilder<SoftSurfaceCircle>& t) {
    t.Field("borderThickness", &SoftSurfaceCircle::borderThickness)
        .Field("splineRatio", &SoftSurfaceCircle::splineRatio)
        .Field("maxSpline", &SoftSurfaceCircle::maxSpline)
        .Field("points", &SoftSurfaceCircle::points)
        .Field("ssc", &SoftSurfaceCircle::ssc);
}
