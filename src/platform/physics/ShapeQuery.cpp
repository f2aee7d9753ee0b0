/*
 * Moves the query into the body's local frame, where the shape's vertices are fixed, and maps a
 * hit back to world space. A moving circle is treated as a ray against the shape grown by the
 * circle's radius. Anything that is not a circle is cast to a polygon unchecked, so fixtures must
 * hold one of these two shapes.
 */
#include "platform/physics/ShapeQuery.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Radius(const b2Shape& shape) {
    if (shape.GetType() == b2Shape::e_circle) return shape.m_radius;
    return std::max(0.0f, shape.m_radius - b2_polygonRadius);  // the edge radius only
}

float SegmentDistance(b2Vec2 p, b2Vec2 a, b2Vec2 b) {
    const b2Vec2 e = b - a;
    // Clamping t keeps the nearest point on the segment: for a = (0, 0), b = (4, 0), p = (6, 0), t
    // is 1.5, becomes 1, and the distance is 2. The epsilon avoids dividing by zero on a segment
    // without length.
    const float t = b2Clamp(b2Dot(p - a, e) / b2Max(b2Dot(e, e), b2_epsilon), 0.0f, 1.0f);
    return b2Distance(p, a + t * e);
}

/// Distance from a local point to the core shape (centre point or polygon); negative inside a polygon.
float CoreDistance(const b2Shape& shape, b2Vec2 p) {
    if (shape.GetType() == b2Shape::e_circle) return b2Distance(p, static_cast<const b2CircleShape&>(shape).m_p);
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    // The largest signed distance to the edge lines is at most 0 only inside. Beyond a corner it
    // is too small: from corner (0.5, 0.5) to (3.5, 4.5) the lines give 4, the true distance is 5,
    // so outside points are measured against the segments.
    float deepest = -b2_maxFloat;
    for (int i = 0; i < polygon.m_count; ++i)
        deepest = std::max(deepest, b2Dot(polygon.m_normals[i], p - polygon.m_vertices[i]));
    if (deepest <= 0) return deepest;
    float nearest = b2_maxFloat;
    for (int i = 0; i < polygon.m_count; ++i)
        nearest = std::min(nearest, SegmentDistance(p, polygon.m_vertices[i], polygon.m_vertices[(i + 1) % polygon.m_count]));
    return nearest;
}

/// First t in [0, best) where o + t·d meets the circle (c, r); d is a unit vector.
bool RayCircle(b2Vec2 o, b2Vec2 d, b2Vec2 c, float r, float& best) {
    const b2Vec2 m = o - c;
    const float b = b2Dot(m, d);
    // Discriminant of |m + t·d| = r. For o = (-5, 0), d = (1, 0), r = 2 and c at the origin, b is
    // -5, disc is 4 and the entry is at t = 3.
    const float disc = b * b - (b2Dot(m, m) - r * r);
    if (disc < 0) return false;
    const float t = -b - std::sqrt(disc);
    // A negative t means the entry lies behind the start, which includes starting inside the
    // circle.
    if (t < 0 || t >= best) return false;
    best = t;
    return true;
}

}  // namespace

float ShapeQuery::SurfaceDistance(const b2Fixture& fixture, Vec2 point) {
    const b2Shape& shape = *fixture.GetShape();
    const b2Vec2 local = b2MulT(fixture.GetBody()->GetTransform(), b2Vec2(point.x, point.y));
    return CoreDistance(shape, local) - Radius(shape);
}

std::optional<ShapeQuery::Hit> ShapeQuery::CastCircle(const b2Fixture& fixture, Vec2 origin, Vec2 direction,
                                                      float maxDistance, float radius) {
    const b2Shape& shape = *fixture.GetShape();
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    const b2Vec2 o = b2MulT(xf, b2Vec2(origin.x, origin.y));
    // A direction is only rotated; the body's position must not shift it.
    const b2Vec2 d = b2MulT(xf.q, b2Vec2(direction.x, direction.y));
    const float own = Radius(shape);
    // Overlap at the start must be settled first, since the tests below look for an entry ahead of
    // the origin. The origin itself serves as the hit point.
    if (CoreDistance(shape, o) - own <= radius) return Hit{0, origin, -direction};

    const float reach = own + radius;  // the cast centre meets the shape grown by this much
    float best = maxDistance;
    b2Vec2 point, normal;
    bool found = false;
    if (shape.GetType() == b2Shape::e_circle) {
        const b2Vec2 c = static_cast<const b2CircleShape&>(shape).m_p;
        if (RayCircle(o, d, c, reach, best)) {
            normal = (1.0f / reach) * (o + best * d - c);
            point = c + own * normal;
            found = true;
        }
    } else {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        const int n = polygon.m_count;
        for (int i = 0; i < n; ++i) {
            const b2Vec2 nrm = polygon.m_normals[i];
            const float facing = b2Dot(nrm, d);
            // A cast enters a convex shape through an edge that faces it; this also keeps a
            // parallel edge from dividing by zero below.
            if (facing >= 0) continue;
            const b2Vec2 a = polygon.m_vertices[i] + reach * nrm;
            const b2Vec2 edge = polygon.m_vertices[(i + 1) % n] - polygon.m_vertices[i];
            // Distance to the edge line pushed out by reach: with normal (-1, 0), edge at x =
            // -0.5, reach 0.5, start x = -4 and direction (1, 0), t = -3 / -1 = 3.
            const float t = b2Dot(nrm, a - o) / facing;
            if (t < 0 || t >= best) continue;
            const float along = b2Dot(o + t * d - a, edge) / b2Dot(edge, edge);
            // The hit must lie between the edge's ends; the small tolerance keeps rounding from
            // losing a ray aimed where two edges meet.
            if (along < -1e-6f || along > 1 + 1e-6f) continue;
            best = t;
            normal = nrm;
            // Steps back from the cast circle's centre to where it touches the surface.
            point = o + t * d - radius * nrm;
            found = true;
        }
        // Growing the polygon rounds its corners, so each vertex is tested as a circle of radius
        // reach. As best carries over from the edges, a corner wins only when it is nearer.
        if (reach > 0)
            for (int i = 0; i < n; ++i) {
                const b2Vec2 v = polygon.m_vertices[i];
                if (!RayCircle(o, d, v, reach, best)) continue;
                normal = (1.0f / reach) * (o + best * d - v);
                point = v + own * normal;
                found = true;
            }
    }
    if (!found) return std::nullopt;
    const b2Vec2 worldPoint = b2Mul(xf, point), worldNormal = b2Mul(xf.q, normal);
    return Hit{best, {worldPoint.x, worldPoint.y}, {worldNormal.x, worldNormal.y}};
}

}  // namespace engine
