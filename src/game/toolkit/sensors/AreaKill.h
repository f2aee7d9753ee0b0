#pragma once
// AreaKill: a trigger area that removes bodies on the triggerLM layers entering it. A body of an
// item (QUADEO) takes the item with it: destroyed, or switched off with disableKill. A loose
// body (a drop, a particle) is stopped and switched off, never destroyed, and killCallback is
// told, so pools can take it back. Only a body on the entering collider's own object counts.
#include "game/interaction/QUADEO.h"
#include "game/toolkit/sensors/KillEvent.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"

class AreaKill : public engine::Behaviour {
public:
    bool disableKill = false;     /// A killed item is switched off instead of destroyed.
    engine::LayerMask triggerLM;  /// Layers whose bodies are killed.
    KillEvent killCallback;       // told of every loose body switched off; not of items

    engine::Ref<engine::Rigidbody2D> rb;  // the body of the latest entry
    engine::Ref<QUADEO> qd;               // its owning item, if any

    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<AreaKill>& t);
};
