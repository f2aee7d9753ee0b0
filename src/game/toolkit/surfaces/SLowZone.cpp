/*
 * Sends both trigger callbacks to Halt. Repeating it on every step matters, because gravity or a
 * push would set the body moving again after a single stop.
 */
#include "game/toolkit/surfaces/SLowZone.h"

#include "foundation/Extension.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/Collider.h"

using namespace engine;

void SLowZone::OnTriggerEnter(Collider& other) { Halt(other); }

void SLowZone::OnTriggerStay(Collider& other) { Halt(other); }

void SLowZone::Halt(Collider& other) {
    // The layer tested is that of the collider's own object, which may differ from that of the
    // body found.
    if (!Extension::Contains(slowLM, other.sceneObject().layer())) return;
    Rigidbody2D* body = Extension::GetComponentT<Rigidbody2D>(&other);
    if (!body) return;
    rb = body;
    body->SetVelocity({0, 0});
}

void SLowZone::Reflect(TypeBuilder<SLowZone>& t) { t.Field("slowLM", &SLowZone::slowLM); }
