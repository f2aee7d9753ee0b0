/*
 * Changes an object's layer on an exact match when its collider enters; once moved to a different
 * layer it no longer matches, so a later entry leaves it alone unless something puts it back.
 */
#include "game/toolkit/sensors/ChangeLayerSensor.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

using namespace engine;

namespace Game {

void ChangeLayerSensor::OnTriggerEnter(Collider& other) {
    SceneObject& object = other.sceneObject();
    if (object.layer() == sourceLayer) object.SetLayer(destinationLayer);
}

void ChangeLayerSensor::Reflect(TypeBuilder<ChangeLayerSensor>& t) {
    t.Field("sourceLayer", &ChangeLayerSensor::sourceLayer).Field("destinationLayer", &ChangeLayerSensor::destinationLayer);
}

}  // namespace Game
