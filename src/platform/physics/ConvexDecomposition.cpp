/*
 * Cuts a simple outline into convex pieces with a limited number of vertices. Decompose cleans the
 * points, rejects outlines that touch themselves or have no area, and brings the rest into
 * counter-clockwise order. A small enough convex outline is returned whole; any other is cut into
 * triangles, which are merged while the result stays convex and within the limit. Pieces hold
 * indices into the cleaned outline, so shared edges match exactly without comparing coordinates.
 * Unusable input throws std::invalid_argument.
 */
#include "platform/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

using Polygon = std::vector<Vec2>;
using IndexPolygon = std::vector<int>;

// Positive when o, a, b turn counter-clockwise, zero when they lie on one line.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return Vec2::Cross(a - o, b - o); }

/// Turn at b is straight (or doubles back) when the sine of the angle is tiny.
bool Straight(Vec2 a, Vec2 b, Vec2 c) {
    Vec2 u = b - a, v = c - b;
    // Scaling by both lengths makes the limit independent of the outline's size. An edge of zero
    // length counts as straight too.
    return std::fabs(Vec2::Cross(u, v)) <= 1e-5f * u.Length() * v.Length();
}

// True for a crossing, a mere touch and an overlap along one line. Segments cross when each has
// its ends on opposite sides of the other; a side of 0 means the point is on the line, and
// onSegment then checks whether it is within the segment's bounds.
bool SegmentsTouch(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    auto side = [](Vec2 a, Vec2 b, Vec2 c) {
        float d = Cross(a, b, c);
        float scale = (b - a).Length() * (c - a).Length();
        return std::fabs(d) <= 1e-6f * scale ? 0 : (d > 0 ? 1 : -1);
    };
    auto onSegment = [](Vec2 a, Vec2 b, Vec2 p) {
        return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
               p.y <= std::max(a.y, b.y);
    };
    int d1 = side(q1, q2, p1), d2 = side(q1, q2, p2), d3 = side(p1, p2, q1), d4 = side(p1, p2, q2);
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return (d1 == 0 && onSegment(q1, q2, p1)) || (d2 == 0 && onSegment(q1, q2, p2)) ||
           (d3 == 0 && onSegment(p1, p2, q1)) || (d4 == 0 && onSegment(p1, p2, q2));
}

Polygon Clean(std::span<const Vec2> outline) {
    for (size_t i = 0; i < outline.size(); ++i)
        if (!std::isfinite(outline[i].x) || !std::isfinite(outline[i].y))
            throw std::invalid_argument("point " + std::to_string(i) + " is not a finite number");
    float extent = 0;
    for (Vec2 p : outline) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
    // Float precision falls as coordinates grow, so the weld distance grows with them: 5e-5 when
    // the largest coordinate is 50, and never below 1e-6.
    const float weld = std::max(extent, 1.0f) * 1e-6f;

    // Each point is compared with the last one kept, and the end with the start, so an outline
    // that repeats its first point to close itself loses the repeat.
    Polygon points;
    for (Vec2 p : outline)
        if (points.empty() || Vec2::Distance(points.back(), p) > weld) points.push_back(p);
    while (points.size() > 1 && Vec2::Distance(points.front(), points.back()) <= weld) points.pop_back();

    // Dropping one straight point can make its neighbour straight, so repeat until stable.
    for (bool changed = true; changed && points.size() >= 3;) {
        changed = false;
        for (size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            size_t n = points.size();
            if (Straight(points[(i + n - 1) % n], points[i], points[(i + 1) % n])) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                // Stays on this position, where the next point has slid in. At 0 the unsigned
                // index wraps round and the loop's increment brings it back to 0.
                --i;
            }
        }
    }
    if (points.size() < 3)
        throw std::invalid_argument("needs at least 3 distinct points that are not on one line (has " +
                                    std::to_string(points.size()) + ")");
    return points;
}

// Edge i runs from point i to the next. The numbers in the message count edges of the cleaned
// outline, which may differ from the caller's points. The work grows with the square of the point
// count.
void CheckSimple(const Polygon& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a point
            if (SegmentsTouch(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n]))
                throw std::invalid_argument("edges " + std::to_string(i) + " and " + std::to_string(j) +
                                            " cross or touch");
        }
}

// Needs a counter-clockwise triangle. A point on its border counts as inside, so an ear is not cut
// along another vertex.
bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Clips ears from a counter-clockwise polygon until three vertices are left. Each round removes
// one vertex and adds one triangle, so a hexagon gives four.
std::vector<IndexPolygon> Triangulate(const Polygon& p) {
    std::vector<int> ring(p.size());
    for (size_t i = 0; i < p.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<IndexPolygon> triangles;
    while (ring.size() > 3) {
        const size_t n = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            int a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (Cross(p[a], p[b], p[c]) <= 0) continue;  // reflex or flat: not an ear
            bool empty = true;
            for (int other : ring)
                if (other != a && other != b && other != c && InsideTriangle(p[a], p[b], p[c], p[other])) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // A simple polygon always has an ear; none found means rounding ate one, so cut the flattest.
        if (!clipped) {
            triangles.push_back({ring[n - 1], ring[0], ring[1]});
            ring.erase(ring.begin());
        }
    }
    triangles.push_back({ring[0], ring[1], ring[2]});
    return triangles;
}

/// Position of edge u→v in piece, or -1.
int FindEdge(const IndexPolygon& piece, int u, int v) {
    const int n = static_cast<int>(piece.size());
    for (int i = 0; i < n; ++i)
        if (piece[i] == u && piece[(i + 1) % n] == v) return i;
    return -1;
}

/// The union of two pieces that share the edge p[i]→p[i+1] (reversed in q at j).
IndexPolygon Merge(const IndexPolygon& p, int i, const IndexPolygon& q, int j) {
    const int np = static_cast<int>(p.size()), nq = static_cast<int>(q.size());
    IndexPolygon merged;
    // Walk p from the edge's end round to its start, then q's vertices strictly between.
    for (int k = 0; k < np; ++k) merged.push_back(p[(i + 1 + k) % np]);
    // For p = {0, 1, 2} with i = 1 and q = {2, 1, 3} with j = 0, the first loop gives 2, 0, 1 and
    // this one adds 3. Starting at 2 skips the shared edge's two vertices.
    for (int k = 2; k < nq; ++k) merged.push_back(q[(j + k) % nq]);
    return merged;
}

Polygon Points(const Polygon& p, const IndexPolygon& piece) {
    Polygon out;
    for (int index : piece) out.push_back(p[index]);
    return out;
}

// A merge can leave a vertex in the middle of a straight side, where it would use up part of the
// vertex limit. The index stays put after an erase, and a triangle is left as it is.
IndexPolygon DropStraight(const Polygon& p, IndexPolygon piece) {
    for (size_t i = 0; i < piece.size() && piece.size() > 3;) {
        size_t n = piece.size();
        if (Straight(p[piece[(i + n - 1) % n]], p[piece[i]], p[piece[(i + 1) % n]]))
            piece.erase(piece.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    return piece;
}

}  // namespace

// Positive for counter-clockwise order. The square (0,0), (1,0), (1,1), (0,1) sums to 0 + 1 + 1 +
// 0 = 2, an area of 1.
float ConvexDecomposition::SignedArea(std::span<const Vec2> polygon) {
    float twice = 0;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) twice += Vec2::Cross(polygon[i], polygon[(i + 1) % n]);
    return twice / 2;
}

// Needs counter-clockwise order, as a clockwise corner reads as a dent. It checks only the turn at
// each vertex, and lets a tiny dent from rounding pass.
bool ConvexDecomposition::IsConvex(std::span<const Vec2> polygon) {
    const size_t n = polygon.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = polygon[(i + n - 1) % n], b = polygon[i], c = polygon[(i + 1) % n];
        float tolerance = 1e-5f * (b - a).Length() * (c - b).Length();
        if (Cross(a, b, c) < -tolerance) return false;
    }
    return true;
}

std::vector<std::vector<Vec2>> ConvexDecomposition::Decompose(std::span<const Vec2> outline, int maxVertices) {
    if (maxVertices < 3) throw std::invalid_argument("pieces need at least 3 vertices");
    Polygon p = Clean(outline);
    // Must follow the cleaning: a repeated point would make two edges that are not neighbours
    // touch.
    CheckSimple(p);
    float area = SignedArea(p);
    float extent = 0;
    for (size_t i = 0; i < p.size(); ++i) extent = std::max(extent, Vec2::Distance(p[i], p[(i + 1) % p.size()]));
    // Measured against the longest edge, so it works at any scale: with a longest edge of 10, the
    // area must exceed 1e-4.
    if (std::fabs(area) <= 1e-6f * extent * extent) throw std::invalid_argument("the outline has no area");
    // The ear test and IsConvex both rely on this order.
    if (area < 0) std::reverse(p.begin(), p.end());

    if (IsConvex(p) && static_cast<int>(p.size()) <= maxVertices) return {p};

    std::vector<IndexPolygon> pieces = Triangulate(p);
    // Greedy merging across shared edges; deterministic for a given outline.
    for (bool merged = true; merged;) {
        // Every merge leaves one piece fewer, so the repeated search comes to an end.
        merged = false;
        for (size_t a = 0; a < pieces.size() && !merged; ++a)
            for (size_t b = a + 1; b < pieces.size() && !merged; ++b) {
                const IndexPolygon& pa = pieces[a];
                for (int i = 0, n = static_cast<int>(pa.size()); i < n && !merged; ++i) {
                    // Neighbouring pieces run the same way round, so they pass along their shared
                    // edge in opposite directions.
                    int j = FindEdge(pieces[b], pa[(i + 1) % n], pa[i]);
                    if (j < 0) continue;
                    IndexPolygon candidate = DropStraight(p, Merge(pa, i, pieces[b], j));
                    if (static_cast<int>(candidate.size()) > maxVertices || !IsConvex(Points(p, candidate))) continue;
                    pieces[a] = std::move(candidate);
                    // b is greater than a, so the merged piece keeps its place. The flag then ends
                    // all three inner loops, whose sizes and indices no longer hold.
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(b));
                    merged = true;
                }
            }
    }
    std::vector<std::vector<Vec2>> result;
    for (const IndexPolygon& piece : pieces) result.push_back(Points(p, piece));
    return result;
}

}  // namespace engine
