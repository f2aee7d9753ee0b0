/*
 * Wraps a spline around a ring of scene points. Awake gives the spline as many points as the ring
 * has, and UpdateOutline then places each one with tangents worked out from its two neighbours.
 * When the counts differ, the outline is left alone.
 */
#include "game/toolkit/shapes/SimpeShape.h"

#include <algorithm>

#include "game/toolkit/softbody/SkinPoint.h"

using namespace engine;

void SimpeShape::Awake() {
    if (!ssc) return;
    std::vector<Vec2> ring;
    bool complete = true;
    for (const auto& point : points) {
        complete = complete && point;
        // A gone point still takes a slot, so the ring's size matches points.size(); `complete`
        // tells Fit that the position is a filler.
        ring.push_back(point ? point->position().xy() : Vec2{});
    }
    SkinPoint::Fit(*ssc, ring, complete, DebugName());
    UpdateOutline();
}

void SimpeShape::LateUpdate() { UpdateOutline(); }

void SimpeShape::UpdateOutline() {
    if (!ssc) return;
    const int n = static_cast<int>(points.size());
    if (ssc->pointCount() != n) return;  // Awake has said why
    for (int i = 0; i < n; ++i) {
        const SceneObject* point = points[i].get();
        // Adding n keeps the index from going negative: with 4 points, point 0 has 3 before it and
        // 1 after it.
        const SceneObject* prev = points[(i + n - 1) % n].get();
        const SceneObject* next = points[(i + 1) % n].get();
        if (!point || !prev || !next) return;
        vertex = point->position().xy();
        const Vec2 before = prev->position().xy();
        const Vec2 after = next->position().xy();
        dir = after - before;
        distLeft = Vec2::Distance(vertex, before);
        distRight = Vec2::Distance(after, vertex);
        // The chord between the neighbours turned a quarter left, which points inside when the
        // ring runs counterclockwise. For the square (0,0), (1,0), (1,1), (0,1), point 0 has dir
        // (1,-1) and an inward direction along (1,1).
        towardInside = SkinPoint::UnitOrZero(Vec2{-dir.y, dir.x});
        // Turned back along dir, at 40% of the distance to the neighbour: 1 unit gives 0.4, while
        // 2 units give 0.8, cut to a maxSplineDist of 0.5.
        newRt = Vec2{towardInside.y, -towardInside.x} * std::min(distRight * 0.4f, maxSplineDist);
        lt = -SkinPoint::UnitOrZero(newRt) * std::min(distLeft * 0.4f, maxSplineDist);
        // A point refused twice ends this pass, so the points after it keep their last places too.
        if (!SkinPoint::Place(*ssc, i, vertex, towardInside, outlineThickness, splineOffset, newRt, lt)) return;
    }
}

void SimpeShape::Reflect(TypeBuilder<SimpeShape>& t) {
    t.Field("outlineThickness", &SimpeShape::outlineThickness)
        .Field("maxSplineDist", &SimpeShape::maxSplineDist)
        .Field("ssc", &SimpeShape::ssc)
        .Field("points", &SimpeShape::points);
}
