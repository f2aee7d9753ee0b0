#pragma once
#include "platform/physics/Joint.h"
#include "platform/physics/JointLimits2D.h"
#include "platform/physics/JointMotor2D.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Lets its own body slide along one axis relative to the connected one, without turning. The
/// translation is how far its anchor has moved along the axis from the connected anchor.
class SliderJoint2D final : public Joint {
public:
    static void Reflect(TypeBuilder<SliderJoint2D>& t);  // content fields and event methods
    float angle() const { return angle_; }       // of the axis, degrees, in its own body's space
    void SetAngle(float degrees);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    JointTranslationLimits2D limits() const { return limits_; }
    void SetLimits(JointTranslationLimits2D limits);  // metres; min <= max
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D motor);           // m/s and N
    float jointTranslation() const;              // metres
    float jointSpeed() const;                    // m/s

private:
    b2Joint* Create(b2World& world, const Frame& frame) override;
    float angle_ = 0;
    bool useLimits_ = false;
    JointTranslationLimits2D limits_;
    bool useMotor_ = false;
    JointMotor2D motor_;
    float referenceAngle_ = 0;  // radians, fixed at the first build
    Vec2 connectedAxis_{1, 0};  // the axis in the connected body's space, fixed at the first build
    bool axisStale_ = true;
};

}  // namespace engine
