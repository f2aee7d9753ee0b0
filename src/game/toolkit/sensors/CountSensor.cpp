/*
 * Compares for equality only when counting up: with target 3, the third Count fires and a fourth
 * does not, but two Reduce calls and another Count fire it again.
 */
#include "game/toolkit/sensors/CountSensor.h"

#include "platform/content/TypeBuilder.h"

using namespace engine;

namespace Game {

void CountSensor::Count() {
    if (++count == target) onComplete.Invoke();
}

void CountSensor::Reduce() { --count; }

void CountSensor::Reset() { count = 0; }

void CountSensor::Reflect(TypeBuilder<CountSensor>& t) {
    t.Field("target", &CountSensor::target)
        .Field("onComplete", &CountSensor::onComplete)
        .Method("Count", &CountSensor::Count)
        .Method("Reduce", &CountSensor::Reduce)
        .Method("Reset", &CountSensor::Reset);
}

}  // namespace Game
