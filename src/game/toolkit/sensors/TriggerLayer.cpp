/*
 * Filters trigger entries by layer and passes matching ones on as one event for content.
 */
#include "game/toolkit/sensors/TriggerLayer.h"

#include "foundation/Extension.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/Collider.h"

using namespace engine;

void TriggerLayer::OnTriggerEnter(Collider& other) {
    if (checkOnce && wasChecked) return;
    if (!Extension::Contains(triggerLM, other.sceneObject().layer())) return;
    // Latched before the event runs, so an entry caused by a handler is already blocked; entries
    // on other layers don't use it up.
    if (checkOnce) wasChecked = true;
    triggerEvt.Invoke();
}

void TriggerLayer::Reflect(TypeBuilder<TriggerLayer>& t) {
    t.Field("checkOnce", &TriggerLayer::checkOnce)
        .Field("triggerLM", &TriggerLayer::triggerLM)
        .Field("triggerEvt", &TriggerLayer::triggerEvt);
}
