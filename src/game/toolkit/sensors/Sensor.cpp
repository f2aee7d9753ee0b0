/*
 * Six callbacks share one filter, Accepts, and each raises its own event when the other object
 * passes. Trigger callbacks test the collider's object, contact callbacks the collision's
 * partyObject. Nothing is remembered between calls, so an object that changes layer or name during
 * an overlap can produce an enter without its exit.
 */
#include "game/toolkit/sensors/Sensor.h"

#include "foundation/Extension.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

using namespace engine;

namespace Game::Sensors {

// The name test is a case-sensitive prefix match: with startName "Ball", "Ball2" passes and
// "RedBall" does not. An empty startName leaves the layer as the only condition.
bool Sensor::Accepts(const SceneObject& other) const {
    if (!Extension::Contains(layerMask, other.layer())) return false;
    return startName.empty() || other.name().starts_with(startName);
}

void Sensor::OnTriggerEnter(Collider& other) {
    if (Accepts(other.sceneObject())) onTriggerEnter.Invoke();
}

void Sensor::OnTriggerStay(Collider& other) {
    if (Accepts(other.sceneObject())) onTriggerStay.Invoke();
}

void Sensor::OnTriggerExit(Collider& other) {
    if (Accepts(other.sceneObject())) onTriggerExit.Invoke();
}

void Sensor::OnCollisionEnter(const Collision& collision) {
    if (Accepts(collision.partyObject())) onCollisionEnter.Invoke();
}

void Sensor::OnCollisionStay(const Collision& collision) {
    if (Accepts(collision.partyObject())) onCollisionStay.Invoke();
}

void Sensor::OnCollisionExit(const Collision& collision) {
    if (Accepts(collision.partyObject())) onCollisionExit.Invoke();
}

void Sensor::Reflect(TypeBuilder<Sensor>& t) {
    t.Field("layerMask", &Sensor::layerMask)
        .Field("startName", &Sensor::startName)
        .Field("onCollisionEnter", &Sensor::onCollisionEnter)
        .Field("onCollisionStay", &Sensor::onCollisionStay)
        .Field("onCollisionExit", &Sensor::onCollisionExit)
        .Field("onTriggerEnter", &Sensor::onTriggerEnter)
        .Field("onTriggerStay", &Sensor::onTriggerStay)
        .Field("onTriggerExit", &Sensor::onTriggerExit);
}

}  // namespace Game::Sensors
