#pragma once
#include "platform/core/Math.h"
#include "platform/physics/LayerCollisionMatrix.h"

namespace engine {

/// How the physics world steps; every default in one place.
struct PhysicsSettings {
    Vec2 gravity{0, -9.81f};           ///< m/s².
    int velocityIterations = 8;        ///< Box2D solver passes over velocities per step.
    int positionIterations = 3;        ///< Box2D solver passes over positions per step.
    bool continuousCollision = false;  ///< Box2D's time-of-impact pass; costs about three times the step with many small bodies.
    LayerCollisionMatrix layers;       ///< Which layers collide; all of them by default.
};

}  // namespace engine
