/*
 * Uses the hinge's enabled state as its only memory of having caught something: Awake clears it,
 * and the first suitable contact sets it.
 */
#include "game/toolkit/surfaces/Velcro.h"

#include "platform/content/TypeBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

namespace Game {

void Velcro::Awake() {
    if (velcroHingeJoint) velcroHingeJoint->SetEnabled(false);
}

void Velcro::OnCollisionEnter(const Collision& collision) {
    if (!velcroHingeJoint || velcroHingeJoint->enabled()) return;
    Rigidbody2D* body = collision.collider().GetComponent<Rigidbody2D>();
    // A collider without a body leaves the hinge off, so a later contact can still catch.
    if (!body) return;
    // The body is set before the hinge is enabled, so it never acts without its partner, and
    // listeners are told once the hinge holds.
    velcroHingeJoint->SetConnectedBody(body);
    velcroHingeJoint->SetEnabled(true);
    onCollisionEnter.Invoke();
}

void Velcro::Reflect(TypeBuilder<Velcro>& t) {
    t.Field("velcroHingeJoint", &Velcro::velcroHingeJoint).Field("onCollisionEnter", &Velcro::onCollisionEnter);
}

}  // namespace Game
