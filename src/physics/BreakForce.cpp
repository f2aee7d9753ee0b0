/*
 * Checks the joint's reaction force at each fixed step and, once it reaches breakForce, detaches
 * and disables the joint and fires onBreakEvt.
 */
#include "physics/BreakForce.h"

#include "platform/content/TypeRegistration.h"

using namespace engine;

void BreakForce::FixedUpdate() {
    if (broken || !joint) return;
    if (joint->reactionForce().Length() < breakForce) return;
    joint->SetConnectedBody(nullptr);
    joint->SetEnabled(false);
    // Set before the event goes out; later steps then return early.
    broken = true;
    onBreakEvt.Invoke();
}

void BreakForce::Reflect(TypeBuilder<BreakForce>& t) {
    t.Field("breakForce", &BreakForce::breakForce).Field("joint", &BreakForce::joint).Field("onBreakEvt", &BreakForce::onBreakEvt);
}

PP_REGISTER_TYPE(BreakForce, "BreakForce", engine::Behaviour);
