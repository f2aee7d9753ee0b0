#pragma once
// BreakForce: breaks the watched joint, once, the first physics step after the force through it
// reached breakForce: the joint lets go of its connected body and is switched off.
#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Joint.h"

class BreakForce : public engine::Behaviour {
public:
    float breakForce = engine::Mathf::Infinity;  /// Reaction force, N, at which the joint breaks.
    engine::Ref<engine::Joint> joint;            /// The watched joint, of any kind.
    engine::Event onBreakEvt;                    /// The joint has broken.

    bool broken = false;                         // set for good by the break

    void FixedUpdate() override;  // the break check, on the force of the last step

    static void Reflect(engine::TypeBuilder<BreakForce>& t);
};
