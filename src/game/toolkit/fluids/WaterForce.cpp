/*
 * Acts on a collider only if its layer is in the mask and it has a body.
 */
#include "game/toolkit/fluids/WaterForce.h"

#include "foundation/Extension.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

void WaterForce::OnTriggerStay(Collider& other) {
    if (!Extension::Contains(forceLM, other.sceneObject().layer())) return;
    Rigidbody2D* body = other.attachedRigidbody();
    if (!body) return;
    // Scaling by mass gives light and heavy bodies the same acceleration. A body with two
    // colliders inside gets this twice per step and keeps 0.98 × 0.98 of its velocity.
    body->AddForce({0, body->mass() * force});
    body->SetVelocity(body->velocity() * kVelocityKeep);
}

void WaterForce::Reflect(TypeBuilder<WaterForce>& t) {
    t.Field("force", &WaterForce::force).Field("forceLM", &WaterForce::forceLM);
}
