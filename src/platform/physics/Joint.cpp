/*
 * Holds the settings shared by the joints and asks the physics world to register, rebuild or
 * remove the Box2D joint. Setters store the new value before requesting a rebuild, and the request
 * is dropped while world_ is null. The break thresholds are only stored, without a rebuild.
 */
#include "platform/physics/Joint.h"

#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

Joint::~Joint() = default;

void Joint::OnEnable() { PhysicsWorld::Current().AddJoint(*this); }

void Joint::OnDisable() {
    if (world_) world_->RemoveJoint(*this);
}

Rigidbody2D* Joint::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Joint::SettingsChanged() {
    if (world_) world_->RebuildJoint(*this);
}

void Joint::SetConnectedBody(Ref<Rigidbody2D> body) {
    connectedBody_ = body;
    built_ = false;  // auto-configured values follow the new body
    SettingsChanged();
}

void Joint::SetAnchor(Vec2 local) {
    anchor_ = local;
    // Makes the next Create take its first-build values afresh, such as the hinge's reference
    // angle.
    built_ = false;
    SettingsChanged();
}

void Joint::SetConnectedAnchor(Vec2 point) {
    connectedAnchor_ = point;
    autoConnectedAnchor_ = false;
    SettingsChanged();
}

void Joint::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConnectedAnchor_ = automatic;
    // Switching off leaves built_ alone, so values already settled are kept.
    if (automatic) built_ = false;
    SettingsChanged();
}

void Joint::SetEnableCollision(bool collide) {
    enableCollision_ = collide;
    SettingsChanged();
}

void Joint::SetBreakForce(float newtons) {
    // Written as a negation so that NaN is refused too; infinity passes.
    if (!(newtons >= 0)) throw std::invalid_argument("break force of " + DebugName() + " must be >= 0, not " + std::to_string(newtons));
    breakForce_ = newtons;
}

void Joint::SetBreakTorque(float newtonMetres) {
    if (!(newtonMetres >= 0))
        throw std::invalid_argument("break torque of " + DebugName() + " must be >= 0, not " + std::to_string(newtonMetres));
    breakTorque_ = newtonMetres;
}

}  // namespace engine
