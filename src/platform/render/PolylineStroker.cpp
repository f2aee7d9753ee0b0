/*
 * Builds a triangle mesh for a line of varying width and colour. Stroke filters near-duplicate
 * points into path, has Join work out the edge points at each one left, then emits four vertices
 * per corner, two triangles per segment and one more triangle per bevel. The segment indices count
 * on the corner vertices coming first in the buffer, with the bevel vertices after them.
 */
#include "platform/render/PolylineStroker.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float MiterLimit = 4;  // in half-widths; sharper corners are bevelled

// The two points must differ, or this divides by zero; Stroke's gap filter sees to that for
// neighbours in path.
Vec2 Direction(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    return d / d.Length();
}

Vec2 LeftNormal(Vec2 direction) { return {-direction.y, direction.x}; }

}  // namespace

PolylineStroker::Corner PolylineStroker::Join(size_t at, bool closed) const {
    const size_t count = path.size();
    const Vec2 p = path[at].position;
    const float half = path[at].width / 2;
    const Vec2 prev = path[(at + count - 1) % count].position;
    const Vec2 next = path[(at + 1) % count].position;
    const bool hasIn = closed || at > 0;
    const bool hasOut = closed || at + 1 < count;
    // An open end has one neighbour, so it is cut square to that segment, and its in and out
    // points coincide.
    if (!hasIn || !hasOut) {
        const Vec2 offset = LeftNormal(hasIn ? Direction(prev, p) : Direction(p, next)) * half;
        return {p + offset, p - offset, p + offset, p - offset, false};
    }

    const Vec2 dirIn = Direction(prev, p), dirOut = Direction(p, next);
    const Vec2 normalIn = LeftNormal(dirIn), normalOut = LeftNormal(dirOut);
    const Vec2 sum = normalIn + normalOut;
    const float sumLength = sum.Length();
    // Opposite normals cancel out, which leaves no bisector to divide by.
    if (sumLength < 1e-4f)  // the line doubles straight back: flat ends meet
        return {p + normalIn * half, p - normalIn * half, p + normalOut * half, p - normalOut * half, false};

    const Vec2 miter = sum / sumLength;  // bisects the corner, on the left side
    // Measured along the normal, the miter must come to half. At a right-angle turn the dot is
    // about 0.707, so a half-width of 5 gives about 7.07.
    const float miterLength = half / Vec2::Dot(miter, normalIn);
    const float side = Vec2::Cross(dirIn, dirOut) > 0 ? 1.0f : -1.0f;  // +1: the left side is inside
    const Vec2 outerIn = p - normalIn * (side * half), outerOut = p - normalOut * (side * half);
    // A shared inner corner past the far end of a short segment would fold its quad over.
    const float reach = std::abs(Vec2::Dot(miter, dirIn)) * miterLength;
    // Reach is how far back along the segments the inner corner lies. In the right-angle example
    // it is 0.707 * 7.07 = 5, so a neighbour closer than 5 pixels folds.
    const bool folds = reach > std::min(Vec2::Distance(prev, p), Vec2::Distance(p, next));
    if (folds) {
        const Vec2 innerIn = p + normalIn * (side * half), innerOut = p + normalOut * (side * half);
        Corner c = side > 0 ? Corner{innerIn, outerIn, innerOut, outerOut} : Corner{outerIn, innerIn, outerOut, innerOut};
        c.bevel = true;
        c.gap[0] = p;
        c.gap[1] = outerIn;
        c.gap[2] = outerOut;
        return c;
    }
    const Vec2 inner = p + miter * (side * miterLength);
    Corner c;
    if (miterLength <= MiterLimit * half) {
        const Vec2 outer = p - miter * (side * miterLength);
        c = side > 0 ? Corner{inner, outer, inner, outer} : Corner{outer, inner, outer, inner};
    } else {
        // The segments still share the inner point; only the outer side is cut, and the gap
        // triangle closes it.
        c = side > 0 ? Corner{inner, outerIn, inner, outerOut} : Corner{outerIn, inner, outerOut, inner};
        c.bevel = true;
        c.gap[0] = inner;
        c.gap[1] = outerIn;
        c.gap[2] = outerOut;
    }
    return c;
}

void PolylineStroker::Stroke(std::span<const Point> points, bool closed, std::vector<Vertex>& vertices,
                             std::vector<int>& indices) {
    vertices.clear();
    indices.clear();
    path.clear();
    // Squared distance: 0.01 pixels squared.
    constexpr float MinGap2 = 1e-4f;
    for (const Point& point : points)
        if (path.empty() || (point.position - path.back().position).SqrLength() >= MinGap2) path.push_back(point);
    // A last point repeating the first would make a closing segment without a direction.
    if (closed)
        while (path.size() > 1 && (path.back().position - path.front().position).SqrLength() < MinGap2)
            path.pop_back();
    if (path.size() < 2) return;

    corners.clear();
    for (size_t i = 0; i < path.size(); ++i) corners.push_back(Join(i, closed));

    const int count = static_cast<int>(path.size());
    for (int i = 0; i < count; ++i) {
        const Corner& c = corners[i];
        for (Vec2 position : {c.leftIn, c.rightIn, c.leftOut, c.rightOut})
            vertices.push_back({position, path[i].color, {}});
    }
    const int segments = closed ? count : count - 1;
    for (int k = 0; k < segments; ++k) {
        // Corner i owns vertices 4 * i to 4 * i + 3, in the order leftIn, rightIn, leftOut,
        // rightOut. Segment 0 thus joins vertices 2 and 3 to 4 and 5; a closed stroke's last
        // segment wraps to corner 0.
        const int from = 4 * k, to = 4 * ((k + 1) % count);
        indices.insert(indices.end(), {from + 2, from + 3, to + 1, from + 2, to + 1, to});
    }
    for (int i = 0; i < count; ++i) {
        if (!corners[i].bevel) continue;
        const int first = static_cast<int>(vertices.size());
        for (Vec2 position : corners[i].gap) vertices.push_back({position, path[i].color, {}});
        indices.insert(indices.end(), {first, first + 1, first + 2});
    }
}

}  // namespace engine
