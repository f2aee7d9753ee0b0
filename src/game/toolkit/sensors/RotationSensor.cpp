/*
 * Compares the body's angle with two thresholds and reports a change of side through two latches,
 * each cleared when the other is set. Start and FixedUpdate share the same check, so a report made
 * at the start is not repeated by the next physics step.
 */
#include "game/toolkit/sensors/RotationSensor.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"

using namespace engine;

namespace Game::Sensors {

void RotationSensor::Awake() {
    rotationRigidbody = GetComponent<Rigidbody2D>();
    if (!rotationRigidbody) Log::Error(DebugName() + ": needs a Rigidbody2D on its object; it checks nothing");
}

void RotationSensor::Start() {
    if (checkOnStart) Check();
}

void RotationSensor::FixedUpdate() { Check(); }

void RotationSensor::Check() {
    if (!rotationRigidbody) return;
    const float r = rotationRigidbody->rotation();
    // With 180 and -180, turning to 190 fires onAbove, swinging back to 0 and up to 190 again
    // stays silent, and -190 fires onBelow. The latches flip before the event, so handlers see the
    // new state.
    if (r > above && !isAbove) {
        isAbove = true;
        isBelow = false;
        onAbove.Invoke();
    } else if (r < below && !isBelow) {
        isBelow = true;
        isAbove = false;
        onBelow.Invoke();
    }
}

void RotationSensor::Reflect(TypeBuilder<RotationSensor>& t) {
    t.Field("checkOnStart", &RotationSensor::checkOnStart)
        .Field("above", &RotationSensor::above)
        .Field("below", &RotationSensor::below)
        .Field("onAbove", &RotationSensor::onAbove)
        .Field("onBelow", &RotationSensor::onBelow)
        .Field("isAbove", &RotationSensor::isAbove)
        .Field("isBelow", &RotationSensor::isBelow);
}

}  // namespace Game::Sensors
