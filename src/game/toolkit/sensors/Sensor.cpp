#include "game/toolkit/sensors/Sensor.h"

#include "foundation/Extension.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

namespace Game::Sensors {

bool Sensor::Accepts(const SceneObject& other) const {
    if (!Extension::Contains(layerMask, other.layer())) return false;
    return startName.empty() || other.name().starts_with(startName);
}

SceneObject& Sensor::OtherParty(const Collision& collision) {
    Rigidbody2D* body = collision.rigidbody();
    return body ? body->sceneObject() : collision.sceneObject();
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
    if (Accepts(OtherParty(collision))) onCollisionEnter.Invoke();
}

void Sensor::OnCollisionStay(const Collision& collision) {
    if (Accepts(OtherParty(collision))) onCollisionStay.Invoke();
}

void Sensor::OnCollisionExit(const Collision& collision) {
    if (Accepts(OtherParty(collision))) onCollisionExit.Invoke();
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
