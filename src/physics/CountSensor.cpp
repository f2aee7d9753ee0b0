/*
 * Keeps a count that can be raised, lowered and cleared, firing onComplete when a raise lands
 * exactly on target.
 */
#include "physics/CountSensor.h"

#include "platform/content/TypeRegistration.h"

using namespace engine;

namespace Game {

void CountSensor::Count() {
    // From 2 with target 3 this fires; from 3 it does not, unless Reduce comes first.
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

PP_REGISTER_TYPE(Game::CountSensor, "Game.CountSensor", engine::Behaviour);
