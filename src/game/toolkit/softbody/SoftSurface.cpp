/*
 * Keeps a closed spline wrapped around a ring of capsules. Baking can refill the ring, Awake fits
 * the spline to it, and from then on LateUpdate runs UpdateOutline, which hands one position and
 * two tangents per body to SkinPoint::Place. The members vertex, dir, towardInside and the like
 * are scratch values rewritten for each point, so they hold only the last one handled. The fade is
 * a routine that lowers the skin's alphas frame by frame, guarded by disappearing.
 */
#include "game/toolkit/softbody/SoftSurface.h"

#include <algorithm>
#include <string>

#include "game/toolkit/softbody/SkinPoint.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using namespace engine;

void SoftSurface::Awake() {
    if (!ssc) return;
    // Must come before UpdateOutline, which gives up when the spline and the ring differ in point
    // count.
    SkinPoint::FitToRing(*ssc, points, DebugName());
    UpdateOutline();
}

void SoftSurface::LateUpdate() { UpdateOutline(); }

void SoftSurface::BuildObject() {
    // With autoGetCols off, a ring ordered by hand survives the bake; with it on, the order is
    // whatever order the search returns.
    if (!autoGetCols) return;
    points.clear();
    for (CapsuleCollider2D* capsule : sceneObject().GetComponentsInChildren<CapsuleCollider2D>(true))
        points.emplace_back(capsule);
}

void SoftSurface::UpdateOutline() {
    if (!ssc) return;
    const int n = static_cast<int>(points.size());
    if (ssc->pointCount() != n) return;  // Awake has said why
    for (int i = 0; i < n; ++i) {
        const CapsuleCollider2D* point = points[i].get();
        // The ring closes on itself: with 8 bodies, body 0 has 7 before it and body 7 has 0 after
        // it. Adding n keeps the left side of % from going negative.
        const CapsuleCollider2D* prev = points[(i + n - 1) % n].get();
        const CapsuleCollider2D* next = points[(i + 1) % n].get();
        // One absent body holds back its own spline point and those of its two neighbours, which
        // need it for their direction.
        if (!point || !prev || !next) continue;
        vertex = point->sceneObject().localPosition().xy();
        const Vec2 at = point->sceneObject().position().xy();
        const Vec2 before = prev->sceneObject().position().xy();
        const Vec2 after = next->sceneObject().position().xy();
        dir = after - before;
        distLeft = Vec2::Distance(at, before);
        distRight = Vec2::Distance(after, at);
        // A quarter turn left of the direction of travel, which points inward on a
        // counter-clockwise ring: dir (1, 0) gives (0, 1). The line for newRt turns it back to (1,
        // 0).
        towardInside = SkinPoint::UnitOrZero(Vec2{-dir.y, dir.x});
        radius = point->size().y * 0.5f - borderThickness;
        // Tangents take 0.4 of the gap on their own side, up to maxSplineDist: a gap of 1 gives
        // 0.4, a gap of 2 would give 0.8 and is held at the default 0.5.
        newRt = Vec2{towardInside.y, -towardInside.x} * std::min(distRight * 0.4f, maxSplineDist);
        // newRt already carries the right side's length, so it is made a unit vector again before
        // the left length is applied.
        lt = -SkinPoint::UnitOrZero(newRt) * std::min(distLeft * 0.4f, maxSplineDist);
        // A false result ends the pass; later points keep the places they had.
        if (!SkinPoint::Place(*ssc, i, vertex, towardInside, radius, splineOffset, newRt, lt)) return;
    }
}

void SoftSurface::_disappear() {
    // The flag keeps a second call from starting another fade over the running one.
    if (!sceneObject().activeInHierarchy() || disappearing) return;
    StartRoutine(Disappear());
}

Routine SoftSurface::Disappear() {
    disappearing = true;
    if (ssc) {
        Color fill = ssc->fillColor;
        Color edge = ssc->edgeColor;
        // The fill's alpha alone decides the length: from 1 it takes about a second, from 0.5 half
        // of that. The edge stops at 0 if it runs out first. Without a skin the object is switched
        // off at once.
        while (fill.a > 0) {
            fill.a -= Time::deltaTime;
            edge.a = std::max(0.0f, edge.a - Time::deltaTime);
            ssc->fillColor = fill;
            ssc->edgeColor = edge;
            co_await NextFrame();
        }
    }
    disappearing = false;  // before the switch-off, which ends this routine
    sceneObject().SetActive(false);
}

void SoftSurface::Reflect(TypeBuilder<SoftSurface>& t) {
    t.Field("borderThickness", &SoftSurface::borderThickness)
        .Field("maxSplineDist", &SoftSurface::maxSplineDist)
        .Field("autoGetCols", &SoftSurface::autoGetCols)
        .Field("points", &SoftSurface::points)
        .Field("ssc", &SoftSurface::ssc)
        .Method("_disappear", &SoftSurface::_disappear);
}
