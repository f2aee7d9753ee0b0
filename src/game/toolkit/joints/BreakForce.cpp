/*
 * Compares the joint's reaction force with the limit each physics step; a force equal to the limit
 * already breaks it.
 */
#include "game/toolkit/joints/BreakForce.h"

#include "platform/content/TypeBuilder.h"

using namespace engine;

void BreakForce::FixedUpdate() {
    if (broken || !joint) return;
    if (joint->reactionForce().Length() < breakForce) return;
    joint->SetConnectedBody(nullptr);
    joint->SetEnabled(false);
    // Set before the event, so a handler already sees the break.
    broken = true;
    onBreakEvt.Invoke();
}

void BreakForce::Reflect(TypeBuilder<BreakForce>& t) {
    t.Field("breakForce", &BreakForce::breakForce).Field("joint", &BreakForce::joint).Field("onBreakEvt", &BreakForce::onBreakEvt);
}
