#pragma once
// ChangeLayerSensor: moves an object that starts to overlap this trigger from sourceLayer to
// destinationLayer; only that object changes, not its children.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

namespace Game {

class ChangeLayerSensor : public engine::Behaviour {
public:
    int sourceLayer = 0;          /// Layer number an entering object must be on.
    int destinationLayer = 0;     /// Layer number it is moved to.

    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<ChangeLayerSensor>& t);
};

}  // namespace Game
