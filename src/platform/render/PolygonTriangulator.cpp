/*
 * Cuts a polygon outline into triangles by removing one corner at a time from a ring of outline
 * indices. Triangulate drops repeated neighbours and turns the ring counter-clockwise, then walks
 * it with two lambdas: isEar tests whether a corner can be cut off, and clip removes it and picks
 * where to look next. Both work on the shared ring, so a position in it holds only until the next
 * clip. The returned reference is to a member buffer that the next call clears.
 */
#include "platform/render/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Twice the signed area of abc; positive when abc turns counter-clockwise (x right, y up).
double Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
}

// A bend this small is invisible; treating it as straight keeps slivers from blocking ears.
bool Straight(Vec2 a, Vec2 b, Vec2 c) {
    // Scaling by both edge lengths bounds the sine of the bend, so tiny and huge shapes are judged
    // alike.
    const double ab = std::hypot(double(b.x) - a.x, double(b.y) - a.y);
    const double bc = std::hypot(double(c.x) - b.x, double(c.y) - b.y);
    return std::abs(Turn(a, b, c)) <= 1e-6 * ab * bc;
}

// Expects a counter-clockwise triangle. Points on an edge count as inside, so no ear is cut along
// a corner that touches it.
bool InsideOrOn(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

}  // namespace

const std::vector<int>& PolygonTriangulator::Triangulate(std::span<const Vec2> outline) {
    triangles.clear();
    ring.clear();
    for (int i = 0; i < static_cast<int>(outline.size()); ++i)
        if (ring.empty() || !(outline[ring.back()] == outline[i])) ring.push_back(i);
    while (ring.size() > 1 && outline[ring.front()] == outline[ring.back()]) ring.pop_back();
    if (ring.size() < 3) return triangles;

    // Shoelace sum, twice the signed area: (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2,
    // already counter-clockwise.
    double area = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2 p = outline[ring[i]];
        const Vec2 q = outline[ring[(i + 1) % ring.size()]];
        area += double(p.x) * q.y - double(q.x) * p.y;
    }
    if (area == 0) return triangles;
    if (area < 0) std::reverse(ring.begin(), ring.end());

    auto isEar = [&](size_t at) {
        const size_t count = ring.size();
        const int ia = ring[(at + count - 1) % count], ib = ring[at], ic = ring[(at + 1) % count];
        const Vec2 a = outline[ia], b = outline[ib], c = outline[ic];
        if (Turn(a, b, c) <= 0) return false;
        for (int other : ring) {
            if (other == ia || other == ib || other == ic) continue;
            const Vec2 p = outline[other];
            if (p == a || p == b || p == c) continue;  // the outline touching itself at a corner
            if (InsideOrOn(p, a, b, c)) return false;
        }
        return true;
    };
    auto clip = [&](size_t at, bool emit) {
        const size_t count = ring.size();
        if (emit) {
            triangles.push_back(ring[(at + count - 1) % count]);
            triangles.push_back(ring[at]);
            triangles.push_back(ring[(at + 1) % count]);
        }
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
        // The previous corner may have just become an ear, so look there next.
        return at == 0 ? ring.size() - 1 : at - 1;
    };

    size_t at = 0;
    // Failed looks since the last clip. With 5 corners left, the sixth failure in a row triggers
    // the fallback below.
    size_t withoutProgress = 0;
    while (ring.size() > 3) {
        const size_t count = ring.size();
        at %= count;
        const Vec2 a = outline[ring[(at + count - 1) % count]], b = outline[ring[at]],
                   c = outline[ring[(at + 1) % count]];
        if (Straight(a, b, c)) {
            at = clip(at, false);
            withoutProgress = 0;
        } else if (isEar(at)) {
            at = clip(at, true);
            withoutProgress = 0;
        } else if (++withoutProgress > count) {
            // A whole turn without an ear: the outline crosses itself. Clip any convex corner.
            size_t convex = 0;
            while (convex < count && Turn(outline[ring[(convex + count - 1) % count]], outline[ring[convex]],
                                          outline[ring[(convex + 1) % count]]) <= 0)
                ++convex;
            // With no convex corner left there is nothing to emit, so the triangles found so far
            // are the result.
            if (convex == count) break;
            at = clip(convex, true);
            withoutProgress = 0;
        } else {
            ++at;
        }
    }
    // Forced clips can leave the last three corners flat or clockwise; those are dropped.
    if (ring.size() == 3 && Turn(outline[ring[0]], outline[ring[1]], outline[ring[2]]) > 0)
        triangles.insert(triangles.end(), ring.begin(), ring.end());
    return triangles;
}

}  // namespace engine
