/*
 * Looks up the entering collider in the list from content and turns a match into an event.
 */
#include "game/toolkit/sensors/TriggerTarget.h"

#include "foundation/Extension.h"
#include "platform/content/TypeBuilder.h"

using namespace engine;

void TriggerTarget::OnTriggerEnter(Collider& other) {
    if (!Extension::Contains(targets, Ref<Collider>(other))) return;
    if (triggerOnce && firstTriggered) return;
    // Set with triggerOnce off as well, so switching triggerOnce on later blocks entries if a
    // target has already entered.
    firstTriggered = true;
    triggerEnterEvt.Invoke();
}

void TriggerTarget::Reflect(TypeBuilder<TriggerTarget>& t) {
    t.Field("triggerOnce", &TriggerTarget::triggerOnce)
        .Field("targets", &TriggerTarget::targets)
        .Field("triggerEnterEvt", &TriggerTarget::triggerEnterEvt);
}
