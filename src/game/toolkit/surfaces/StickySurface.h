#pragma once
// StickySurface: on a body; on every physics step that it touches something on the lm layers,
// its velocity and spin are multiplied by stickValue (1 changes nothing, 0 stops it dead).
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"

class StickySurface : public engine::Behaviour {
public:
    float stickValue = 1;                 /// Factor applied to the speed on each step of a contact.
    engine::LayerMask lm;                 /// Layers that stick.

    engine::Ref<engine::Rigidbody2D> rb;  // the body on this object

    void Awake() override;                                              // takes the body
    void OnCollisionEnter(const engine::Collision& collision) override;  // damps, from the first step of a contact
    void OnCollisionStay(const engine::Collision& collision) override;   // damps again

    static void Reflect(engine::TypeBuilder<StickySurface>& t);

private:
    void Damp(const engine::Collision& collision);
};
