/*
 * Decides whether two fixtures may touch by taking each one's collider from its user data, which
 * must therefore hold a valid Collider pointer.
 */
#include "platform/physics/CollisionFilter.h"

#include <box2d/b2_fixture.h>

#include "platform/physics/Collider.h"

namespace engine {

bool CollisionFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const auto* ca = reinterpret_cast<const Collider*>(a->GetUserData().pointer);
    const auto* cb = reinterpret_cast<const Collider*>(b->GetUserData().pointer);
    if (!matrix_.Collides(ca->layer(), cb->layer())) return false;
    return !ca->Ignores(*cb);
}

}  // namespace engine
