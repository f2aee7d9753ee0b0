/*
 * Collects one collider's circles and polygons as Box2D shapes in body space. Callers map their
 * points with ToBody, add them and read pieces(); Reset prepares for the next collider. Unusable
 * input is dropped silently, so there may be fewer pieces than calls.
 */
#include "platform/physics/ShapeBuilder.h"

#include <box2d/b2_common.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/physics/ConvexDecomposition.h"

namespace engine {

void ShapeBuilder::Reset(const Affine2& objectToBody) {
    toBody_ = objectToBody;
    pieces_.clear();
}

// Axis lengths 2 and 3 give 3: a circle shape cannot become an ellipse, so the larger one counts.
float ShapeBuilder::RadiusScale() const { return std::max(AxisX().Length(), AxisY().Length()); }

void ShapeBuilder::AddCircle(Vec2 bodyCenter, float radius, float densityScale) {
    // The negated comparison drops a NaN radius too.
    if (!(radius > b2_linearSlop) || !std::isfinite(bodyCenter.x) || !std::isfinite(bodyCenter.y)) return;
    Piece piece;
    piece.isCircle = true;
    piece.circle.m_p.Set(bodyCenter.x, bodyCenter.y);
    piece.circle.m_radius = radius;
    piece.densityScale = densityScale;
    pieces_.push_back(piece);
}

void ShapeBuilder::AddPolygon(std::span<const Vec2> bodyPoints, float edgeRadius) {
    // Box2D welds points closer than half a slop and falls back to a unit box when fewer than
    // three remain, so check first and leave such slivers out.
    assert(bodyPoints.size() <= b2_maxPolygonVertices && "colliders split larger outlines first");
    b2Vec2 points[b2_maxPolygonVertices];
    int count = 0;
    for (Vec2 p : bodyPoints) {
        // One non-finite point discards the whole polygon; nothing has been stored yet.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        bool unique = true;
        for (int i = 0; i < count; ++i)
            if (b2DistanceSquared(points[i], b2Vec2(p.x, p.y)) < 0.25f * b2_linearSlop * b2_linearSlop) unique = false;
        if (unique) points[count++] = b2Vec2(p.x, p.y);
    }
    if (count < 3) return;
    Vec2 kept[b2_maxPolygonVertices];
    for (int i = 0; i < count; ++i) kept[i] = {points[i].x, points[i].y};
    // Distinct points on one line pass the count but have no area. The absolute value lets either
    // winding through, as a mirroring scale reverses it.
    if (std::fabs(ConvexDecomposition::SignedArea(std::span<const Vec2>(kept, count))) <= b2_linearSlop * b2_linearSlop) return;
    Piece piece;
    piece.polygon.Set(points, count);
    // The edge radius comes on top of Box2D's own skin; a negative one counts as 0.
    piece.polygon.m_radius = b2_polygonRadius + std::max(0.0f, edgeRadius);
    pieces_.push_back(piece);
}

}  // namespace engine
