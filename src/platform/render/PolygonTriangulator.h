#pragma once
// Splits a simple polygon outline, convex or concave and of either winding, into triangles by
// ear clipping. Keeps its buffers so shapes redrawn every frame allocate nothing.
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class PolygonTriangulator {
public:
    // Index triples into outline, each counter-clockwise (x right, y up) whatever the outline's
    // winding; empty when the outline encloses no area. A self-crossing outline is filled as far
    // as ear clipping gets, never looping forever.
    const std::vector<int>& Triangulate(std::span<const Vec2> outline);

private:
    std::vector<int> ring;       // outline indices not yet clipped, counter-clockwise
    std::vector<int> triangles;
};

}  // namespace engine
