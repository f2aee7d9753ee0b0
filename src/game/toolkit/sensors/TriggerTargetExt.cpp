/*
 * Turns entries and exits of listed colliders into two separate events. Both halves run the same
 * steps on the same target list, but each has its own once-only switch and flag.
 */
#include "game/toolkit/sensors/TriggerTargetExt.h"

#include "foundation/Extension.h"
#include "platform/content/TypeBuilder.h"

using namespace engine;

void TriggerTargetExt::OnTriggerEnter(Collider& other) {
    if (!Extension::Contains(targets, Ref<Collider>(other))) return;
    if (triggerEnterOnce && firstEntertTriggered) return;
    // Set before the event runs, and with triggerEnterOnce off as well.
    firstEntertTriggered = true;
    triggerEnterEvt.Invoke();
}

void TriggerTargetExt::OnTriggerExit(Collider& other) {
    if (!Extension::Contains(targets, Ref<Collider>(other))) return;
    // Looks at the exit flag only, so an exit can fire even when no enter event did.
    if (triggerExitOnce && firstExitTriggered) return;
    firstExitTriggered = true;
    triggerExitEvt.Invoke();
}

void TriggerTargetExt::Reflect(TypeBuilder<TriggerTargetExt>& t) {
    t.Field("triggerEnterOnce", &TriggerTargetExt::triggerEnterOnce)
        .Field("triggerExitOnce", &TriggerTargetExt::triggerExitOnce)
        .Field("targets", &TriggerTargetExt::targets)
        .Field("triggerEnterEvt", &TriggerTargetExt::triggerEnterEvt)
        .Field("triggerExitEvt", &TriggerTargetExt::triggerExitEvt);
}
