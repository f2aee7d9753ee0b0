/*
 * Passes an entry through a chain of tests: a body on the collider's object, then its layer, then
 * the search for an owning item. When an early test ends the chain, qd still holds the result of
 * an earlier entry.
 */
#include "game/toolkit/sensors/AreaKill.h"

#include "foundation/Extension.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"

using namespace engine;

void AreaKill::OnTriggerEnter(Collider& other) {
    rb = other.GetComponent<Rigidbody2D>();
    if (!rb) return;
    SceneObject& body = rb->sceneObject();
    if (!Extension::Contains(triggerLM, body.layer())) return;
    qd = Extension::GetComponentT<QUADEO>(rb.get());
    if (qd) {
        if (disableKill)
            qd->sceneObject().SetActive(false);
        else
            Destroy(qd->sceneObject());
        return;
    }
    // Stopped and switched off before the callback, so subscribers receive a body already at rest.
    rb->SetVelocity({0, 0});
    body.SetActive(false);
    killCallback.Invoke(*rb);
}

void AreaKill::Reflect(TypeBuilder<AreaKill>& t) {
    t.Field("disableKill", &AreaKill::disableKill).Field("triggerLM", &AreaKill::triggerLM);
}
