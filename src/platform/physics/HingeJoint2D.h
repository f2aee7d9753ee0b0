#pragma once
#include "platform/physics/Joint.h"
#include "platform/physics/JointLimits2D.h"
#include "platform/physics/JointMotor2D.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Pins the anchors together and lets the bodies turn about them. The joint angle is its own
/// body's rotation relative to the connected one since the joint was first built.
class HingeJoint2D final : public Joint {
public:
    static void Reflect(TypeBuilder<HingeJoint2D>& t);  // content fields and event methods
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    JointAngleLimits2D limits() const { return limits_; }
    void SetLimits(JointAngleLimits2D limits);   // degrees; min <= max
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D motor);           // degrees/s and N·m
    float jointAngle() const;                    // degrees
    float jointSpeed() const;                    // degrees/s

private:
    b2Joint* Create(b2World& world, const Frame& frame) override;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
    bool useMotor_ = false;
    JointMotor2D motor_;
    float referenceAngle_ = 0;  // radians, fixed at the first build
};

}  // namespace engine
