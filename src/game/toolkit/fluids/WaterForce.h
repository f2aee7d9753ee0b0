#pragma once
// WaterForce: a trigger area that lifts and slows the bodies inside it on the forceLM layers:
// every physics step, per collider inside, an upward force of mass × force and 2 % less velocity.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LayerMask.h"

class WaterForce : public engine::Behaviour {
public:
    static constexpr float kVelocityKeep = 0.98f;  // share of the velocity kept each step

    float force = 20;            /// Upward acceleration given, world units per second².
    engine::LayerMask forceLM;   /// Layers of the bodies it acts on.

    void OnTriggerStay(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<WaterForce>& t);
};
