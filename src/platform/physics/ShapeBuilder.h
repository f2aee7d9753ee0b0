#pragma once
// Where a collider lays out its Box2D shapes. The collider describes itself in its own object's
// space; the builder maps that into the space of the body that carries it, so the object's scale
// and its pose relative to the body apply. Pieces that a scale squashes below Box2D's tolerance
// are left out.
#include <span>
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/core/Math.h"

namespace engine {

class ShapeBuilder {
public:
    struct Piece {
        bool isCircle = false;
        b2CircleShape circle;
        b2PolygonShape polygon;
        float densityScale = 1;  // share of the collider's density this piece carries
    };

    explicit ShapeBuilder(const Affine2& objectToBody) : toBody_(objectToBody) {}
    void Reset(const Affine2& objectToBody);  // no pieces, for another collider; keeps the room it had

    Vec2 ToBody(Vec2 local) const { return toBody_.TransformPoint(local); }
    Vec2 AxisX() const { return {toBody_.a, toBody_.b}; }  // the object's x axis in body space, scale included
    Vec2 AxisY() const { return {toBody_.c, toBody_.d}; }
    float RadiusScale() const;                             // the larger axis scale: circles grow with it

    void AddCircle(Vec2 bodyCenter, float radius, float densityScale = 1);       // body space
    void AddPolygon(std::span<const Vec2> bodyPoints, float edgeRadius = 0);     // body space, convex, <= 8 points

    const std::vector<Piece>& pieces() const { return pieces_; }

private:
    Affine2 toBody_;
    std::vector<Piece> pieces_;
};

}  // namespace engine
