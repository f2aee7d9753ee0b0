#pragma once
// Splits a simple outline, concave or not, into convex pieces small enough for Box2D: ear
// clipping into triangles, then merging neighbours while the union stays convex and within the
// vertex limit (Hertel–Mehlhorn).
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class ConvexDecomposition {
public:
    /// Counter-clockwise convex pieces of at most `maxVertices` (>= 3) vertices covering the
    /// outline. Repeated and collinear points are dropped first. Throws std::invalid_argument
    /// for a degenerate outline: fewer than 3 distinct points, no area, a point that is not a
    /// finite number, or edges that cross or touch.
    static std::vector<std::vector<Vec2>> Decompose(std::span<const Vec2> outline, int maxVertices);

    static float SignedArea(std::span<const Vec2> polygon);  // positive when counter-clockwise
    static bool IsConvex(std::span<const Vec2> polygon);     // counter-clockwise, no reflex corner
};

}  // namespace engine
