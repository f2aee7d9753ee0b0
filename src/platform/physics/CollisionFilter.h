#pragma once
#include <box2d/b2_world_callbacks.h>

#include "platform/physics/LayerCollisionMatrix.h"

namespace engine {

/// Box2D asks it whether two fixtures may touch: their colliders' layers must collide in the
/// matrix and the pair must not be ignored.
class CollisionFilter final : public b2ContactFilter {
public:
    explicit CollisionFilter(const LayerCollisionMatrix& matrix) : matrix_(matrix) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    const LayerCollisionMatrix& matrix_;
};

}  // namespace engine
