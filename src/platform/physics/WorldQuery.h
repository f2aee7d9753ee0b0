#pragma once
// Overlap and cast queries over one physics world. Triggers count; colliders whose layer is not in
// the mask, or that are off, do not. Brings the world up to date with the objects first.
#include <vector>

#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/physics/RaycastHit2D.h"

class b2Fixture;

namespace engine {

class Collider;
class PhysicsWorld;

class WorldQuery {
public:
    static constexpr float kMaxCastDistance = 10000;  // an infinite cast stops here, metres

    explicit WorldQuery(PhysicsWorld& world);

    Collider* OverlapCircle(Vec2 point, float radius, LayerMask mask) const;             // the first found
    std::vector<Collider*> OverlapCircleAll(Vec2 point, float radius, LayerMask mask) const;
    Collider* OverlapPoint(Vec2 point, LayerMask mask) const;
    std::vector<Collider*> OverlapPointAll(Vec2 point, LayerMask mask) const;
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const;  // the nearest hit
    RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) const;
    std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                            LayerMask mask) const;  // nearest first, one per collider

private:
    void Overlaps(Vec2 point, float radius, LayerMask mask, bool firstOnly, std::vector<Collider*>& found) const;
    void Casts(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask, std::vector<RaycastHit2D>& hits) const;

    PhysicsWorld& world_;
};

}  // namespace engine
