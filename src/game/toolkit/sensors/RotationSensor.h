#pragma once
// RotationSensor: reports when its object's body turns past `above` or below `below` (degrees,
// counter-clockwise, not wrapped). Two latches make each report fire once per crossing: after
// onAbove, onAbove fires again only once the body has gone below `below` and come back.
#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"

namespace Game::Sensors {

class RotationSensor : public engine::Behaviour {
public:
    bool checkOnStart = true;     /// Check once when the component first starts.
    float above = 180;            /// Upper threshold, degrees.
    float below = -180;           /// Lower threshold, degrees.
    engine::Event onAbove;        /// The body turned past `above`.
    engine::Event onBelow;        /// The body turned below `below`.
    bool isAbove = false;         /// Latch: onAbove has fired since the last onBelow.
    bool isBelow = false;         /// Latch: onBelow has fired since the last onAbove.

    engine::Ref<engine::Rigidbody2D> rotationRigidbody;  // the body on this object, taken at Awake

    void Awake() override;        // takes the body; reports a missing one
    void Start() override;        // the start check, if checkOnStart
    void FixedUpdate() override;  // the check, every physics step

    static void Reflect(engine::TypeBuilder<RotationSensor>& t);

private:
    void Check();
};

}  // namespace Game::Sensors
