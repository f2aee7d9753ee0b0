/*
 * Slows its own body, not the one it touches, by scaling both velocities in Damp on each contact
 * callback.
 */
#include "game/toolkit/surfaces/StickySurface.h"

#include "foundation/Extension.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/Collision.h"

using namespace engine;

void StickySurface::Awake() { rb = GetComponent<Rigidbody2D>(); }

void StickySurface::OnCollisionEnter(const Collision& collision) { Damp(collision); }

void StickySurface::OnCollisionStay(const Collision& collision) { Damp(collision); }

void StickySurface::Damp(const Collision& collision) {
    if (!rb || !Extension::Contains(lm, collision.partyObject().layer())) return;
    // The factor compounds: at 0.9, ten calls leave about 35 percent of the speed, so small
    // changes to stickValue are felt strongly.
    rb->SetVelocity(rb->velocity() * stickValue);
    rb->SetAngularVelocity(rb->angularVelocity() * stickValue);
}

void StickySurface::Reflect(TypeBuilder<StickySurface>& t) {
    t.Field("stickValue", &StickySurface::stickValue).Field("lm", &StickySurface::lm);
}
