/*
 * Implements a hinge on a Box2D revolute joint, converting between the degrees callers use and the
 * radians Box2D works in. Each setter stores its value and, while a Box2D joint exists, also
 * changes that joint in place, so no rebuild is requested. Create copies the same stored values
 * into a new definition, which is how settings made while nothing is built take effect.
 */
#include "platform/physics/HingeJoint2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include <stdexcept>

namespace engine {

namespace {
// The cast is unchecked and relies on Create returning a revolute joint; null stays null, so
// callers test the result.
b2RevoluteJoint* Revolute(b2Joint* joint) { return static_cast<b2RevoluteJoint*>(joint); }
}  // namespace

void HingeJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    if (auto* j = Revolute(box2dJoint())) j->EnableLimit(use);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    // The negated test also rejects NaN, and throwing first leaves the old limits in place.
    if (!(limits.min <= limits.max)) throw std::invalid_argument("limits of " + DebugName() + ": min must be <= max");
    limits_ = limits;
    if (auto* j = Revolute(box2dJoint())) j->SetLimits(limits.min * Mathf::Deg2Rad, limits.max * Mathf::Deg2Rad);
}

void HingeJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    if (auto* j = Revolute(box2dJoint())) j->EnableMotor(use);
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
    if (!(motor.maxMotorTorque >= 0)) throw std::invalid_argument("motor of " + DebugName() + ": maxMotorTorque must be >= 0");
    motor_ = motor;
    if (auto* j = Revolute(box2dJoint())) {
        j->SetMotorSpeed(motor.motorSpeed * Mathf::Deg2Rad);
        j->SetMaxMotorTorque(motor.maxMotorTorque);
    }
}

float HingeJoint2D::jointAngle() const {
    auto* j = Revolute(box2dJoint());
    return j ? j->GetJointAngle() * Mathf::Rad2Deg : 0;
}

float HingeJoint2D::jointSpeed() const {
    auto* j = Revolute(box2dJoint());
    return j ? j->GetJointSpeed() * Mathf::Rad2Deg : 0;
}

b2Joint* HingeJoint2D::Create(b2World& world, const Frame& frame) {
    // Captured on the first build only, so a rebuild does not move the zero angle. Bodies at 0.5
    // (own) and 0.2 (connected) rad give 0.3.
    if (!builtBefore()) referenceAngle_ = frame.own->GetAngle() - frame.connected->GetAngle();
    b2RevoluteJointDef def;
    def.bodyA = frame.connected;
    def.bodyB = frame.own;
    def.localAnchorA.Set(frame.localAnchorA.x, frame.localAnchorA.y);
    def.localAnchorB.Set(frame.localAnchorB.x, frame.localAnchorB.y);
    def.referenceAngle = referenceAngle_;
    def.collideConnected = enableCollision();
    def.enableLimit = useLimits_;
    def.lowerAngle = limits_.min * Mathf::Deg2Rad;
    def.upperAngle = limits_.max * Mathf::Deg2Rad;
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = motor_.maxMotorTorque;
    return world.CreateJoint(&def);
}

}  // namespace engine
