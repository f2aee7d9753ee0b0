#pragma once
#include "platform/core/Math.h"

namespace engine {

/// One point where two colliders touch, seen from one of them.
struct ContactPoint2D {
    Vec2 point;                ///< World position, metres.
    Vec2 normal;               ///< Unit vector from the other collider into this one.
    float separation = 0;      ///< Metres; negative while they overlap.
    float normalImpulse = 0;   ///< N·s the last step applied along the normal.
    float tangentImpulse = 0;  ///< N·s the last step applied along the surface (friction).
};

}  // namespace engine
