/*
 * Forwards static calls to whichever world PhysicsWorld::Current() returns at that moment. Spatial
 * queries go through a temporary WorldQuery built over that world, while collision filtering and
 * gravity go to the world directly. No world is cached here, so a call made after the current
 * world changes reaches the new one.
 */
#include "platform/physics/Physics2D.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldQuery.h"

namespace engine {

Collider* Physics2D::OverlapCircle(Vec2 point, float radius, LayerMask mask) {
    return WorldQuery(PhysicsWorld::Current()).OverlapCircle(point, radius, mask);
}

std::vector<Collider*> Physics2D::OverlapCircleAll(Vec2 point, float radius, LayerMask mask) {
    return WorldQuery(PhysicsWorld::Current()).OverlapCircleAll(point, radius, mask);
}

Collider* Physics2D::OverlapPoint(Vec2 point, LayerMask mask) {
    return WorldQuery(PhysicsWorld::Current()).OverlapPoint(point, mask);
}

std::vector<Collider*> Physics2D::OverlapPointAll(Vec2 point, LayerMask mask) {
    return WorldQuery(PhysicsWorld::Current()).OverlapPointAll(point, mask);
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    // The direction is handed on as given, without normalising it here, and the default distance
    // arrives as infinity.
    return WorldQuery(PhysicsWorld::Current()).Raycast(origin, direction, distance, mask);
}

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) {
    return WorldQuery(PhysicsWorld::Current()).CircleCast(origin, radius, direction, distance, mask);
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   LayerMask mask) {
    return WorldQuery(PhysicsWorld::Current()).CircleCastAll(origin, radius, direction, distance, mask);
}

void Physics2D::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Works on one pair of colliders; IgnoreLayerCollision is the counterpart for whole layers.
    PhysicsWorld::Current().IgnoreCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider& a, const Collider& b) {
    return PhysicsWorld::Current().GetIgnoreCollision(a, b);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Here true means the layers do not collide, the opposite sense of the flag in
    // LayerCollisionMatrix::SetCollides.
    PhysicsWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(layer1, layer2);
}

Vec2 Physics2D::gravity() { return PhysicsWorld::Current().gravity(); }

void Physics2D::SetGravity(Vec2 gravity) { PhysicsWorld::Current().SetGravity(gravity); }

}  // namespace engine
