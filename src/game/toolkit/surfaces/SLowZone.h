#pragma once
// SLowZone: a trigger area that halts bodies: on every physics step, each collider inside it on
// the slowLM layers has the nearest body on its object or above it set to zero velocity. Its
// spin is left alone.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"

class SLowZone : public engine::Behaviour {
public:
    engine::LayerMask slowLM;             /// Layers whose bodies are halted.

    engine::Ref<engine::Rigidbody2D> rb;  // the body halted last

    void OnTriggerEnter(engine::Collider& other) override;  // halts, from the first step inside
    void OnTriggerStay(engine::Collider& other) override;   // halts again

    static void Reflect(engine::TypeBuilder<SLowZone>& t);

private:
    void Halt(engine::Collider& other);
};
