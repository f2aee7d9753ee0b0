/*
 * Compares the local position with a stored one in each frame and sorts the difference into still,
 * moving or in between, where neither event fires.
 */
#include "game/toolkit/sensors/MoveSensor.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using namespace engine;

namespace Game {

void MoveSensor::Start() {
    prevPosition = sceneObject().localPosition();
    time = 0;
}

void MoveSensor::Update() {
    time += Time::deltaTime;
    const Vec3 position = sceneObject().localPosition();
    if (time > timeDelay) {
        const Vec3 d = position - prevPosition;
        const float moved = d.x * d.x + d.y * d.y + d.z * d.z;
        // Because the reference stays put, creep too small for one frame adds up until it passes
        // this limit.
        if (moved < kStillSqr) {
            onStop.Invoke();
            return;  // a still object keeps its reference point
        }
        // Both sides are squared, which saves a root: bias 0.05 becomes 0.0025, so a move of 0.06
        // (0.0036) fires.
        if (moved > bias * bias) onMove.Invoke();
    }
    prevPosition = position;
}

void MoveSensor::Reflect(TypeBuilder<MoveSensor>& t) {
    t.Field("onMove", &MoveSensor::onMove)
        .Field("onStop", &MoveSensor::onStop)
        .Field("timeDelay", &MoveSensor::timeDelay)
        .Field("bias", &MoveSensor::bias);
}

}  // namespace Game
