#pragma once
// Velcro: pins its object with a hinge to the first body it touches, once: the hinge is off
// from creation until a contact with a collider that has a body on its own object.
#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/HingeJoint2D.h"

namespace Game {

class Velcro : public engine::Behaviour {
public:
    engine::Ref<engine::HingeJoint2D> velcroHingeJoint;  /// The hinge that catches.
    engine::Event onCollisionEnter;                      /// It has caught a body.

    void Awake() override;  // switches the hinge off
    void OnCollisionEnter(const engine::Collision& collision) override;  // catches while the hinge is off

    static void Reflect(engine::TypeBuilder<Velcro>& t);
};

}  // namespace Game
