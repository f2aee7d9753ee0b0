/*
 * Keeps the slider's settings in fields and builds a Box2D prismatic joint from them. Limit and
 * motor changes also go straight to a live joint, while a new angle goes through SettingsChanged,
 * as Box2D offers no setter for the axis. The axis and reference angle are remembered between
 * builds, so building again does not take the bodies' current pose as the new rest pose.
 */
#include "platform/physics/SliderJoint2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
// The unchecked cast relies on Create making prismatic joints only; null stays null.
b2PrismaticJoint* Prismatic(b2Joint* joint) { return static_cast<b2PrismaticJoint*>(joint); }
}  // namespace

void SliderJoint2D::SetAngle(float degrees) {
    angle_ = degrees;
    // Set before SettingsChanged, because Create works out the axis again only when it sees this
    // flag.
    axisStale_ = true;
    SettingsChanged();
}

void SliderJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    if (auto* j = Prismatic(box2dJoint())) j->EnableLimit(use);
}

void SliderJoint2D::SetLimits(JointTranslationLimits2D limits) {
    // Equal limits are allowed and hold the slide at one position; NaN in either one is refused.
    if (!(limits.min <= limits.max)) throw std::invalid_argument("limits of " + DebugName() + ": min must be <= max");
    limits_ = limits;
    if (auto* j = Prismatic(box2dJoint())) j->SetLimits(limits.min, limits.max);
}

void SliderJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    if (auto* j = Prismatic(box2dJoint())) j->EnableMotor(use);
}

void SliderJoint2D::SetMotor(JointMotor2D motor) {
    if (!(motor.maxMotorTorque >= 0)) throw std::invalid_argument("motor of " + DebugName() + ": maxMotorTorque must be >= 0");
    motor_ = motor;
    if (auto* j = Prismatic(box2dJoint())) {
        j->SetMotorSpeed(motor.motorSpeed);
        // A slider is driven by a force, so the motor's torque field is used as the force limit
        // here.
        j->SetMaxMotorForce(motor.maxMotorTorque);
    }
}

float SliderJoint2D::jointTranslation() const {
    auto* j = Prismatic(box2dJoint());
    return j ? j->GetJointTranslation() : 0;
}

float SliderJoint2D::jointSpeed() const {
    auto* j = Prismatic(box2dJoint());
    return j ? j->GetJointSpeed() : 0;
}

b2Joint* SliderJoint2D::Create(b2World& world, const Frame& frame) {
    // Taken at the first build only: with own at 30° and connected at 10°, the joint goes on
    // holding a 20° difference however the bodies stand at a later build.
    if (!builtBefore()) referenceAngle_ = frame.own->GetAngle() - frame.connected->GetAngle();
    if (!builtBefore() || axisStale_) {
        // The axis is given in the own body's space; Box2D keeps it in the connected body's.
        const float radians = angle_ * Mathf::Deg2Rad;
        // Goes from own to world to connected space, by rotation only. With angle 0, own turned by
        // 90° and connected by 0°, the axis becomes (0, 1).
        const b2Vec2 axis = frame.connected->GetLocalVector(frame.own->GetWorldVector(b2Vec2(std::cos(radians), std::sin(radians))));
        connectedAxis_ = {axis.x, axis.y};
        axisStale_ = false;
    }
    b2PrismaticJointDef def;
    // The connected body is A, so translation measures how far the own body has moved along the
    // axis relative to it.
    def.bodyA = frame.connected;
    def.bodyB = frame.own;
    def.localAnchorA.Set(frame.localAnchorA.x, frame.localAnchorA.y);
    def.localAnchorB.Set(frame.localAnchorB.x, frame.localAnchorB.y);
    def.localAxisA.Set(connectedAxis_.x, connectedAxis_.y);
    def.referenceAngle = referenceAngle_;
    def.collideConnected = enableCollision();
    def.enableLimit = useLimits_;
    def.lowerTranslation = limits_.min;
    def.upperTranslation = limits_.max;
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed;
    def.maxMotorForce = motor_.maxMotorTorque;
    return world.CreateJoint(&def);
}

}  // namespace engine
