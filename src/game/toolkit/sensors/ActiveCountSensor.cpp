/*
 * Recounts the list from scratch in each physics step, so no count needs a reset. An object listed
 * twice counts twice, and a target of 0 fires even with an empty list.
 */
#include "game/toolkit/sensors/ActiveCountSensor.h"

#include "platform/content/TypeBuilder.h"

using namespace engine;

namespace Game {

void ActiveCountSensor::FixedUpdate() {
    int active = 0;
    for (const Ref<SceneObject>& object : gameObjects)
        if (object && object->activeSelf()) ++active;
    if (active >= target) onComplete.Invoke();
}

void ActiveCountSensor::Reflect(TypeBuilder<ActiveCountSensor>& t) {
    t.Field("target", &ActiveCountSensor::target)
        .Field("onComplete", &ActiveCountSensor::onComplete)
        .Field("gameObjects", &ActiveCountSensor::gameObjects);
}

}  // namespace Game
