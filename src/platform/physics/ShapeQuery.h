#pragma once
// Exact distance and cast tests against one Box2D fixture, with shapes as the game sees them:
// circles, and polygons with their edge radius, leaving out Box2D's thin collision skin.
#include <optional>

#include "platform/core/Math.h"

class b2Fixture;

namespace engine {

class ShapeQuery {
public:
    struct Hit {
        float distance;  // along the cast, metres
        Vec2 point;      // on the shape's surface, world
        Vec2 normal;     // out of the shape, world
    };

    static float SurfaceDistance(const b2Fixture& fixture, Vec2 point);  // metres; <= 0 inside
    /// A circle of `radius` (0: a ray) moving from `origin` along the unit `direction`. Starting
    /// inside gives a hit at distance 0 with the normal against the direction.
    static std::optional<Hit> CastCircle(const b2Fixture& fixture, Vec2 origin, Vec2 direction, float maxDistance,
                                         float radius);
};

}  // namespace engine
