#pragma once
// JointRotate: turns a hinge motor back and forth. From its first start it waits `delay`, then
// reverses the motor every `duration` seconds of game time for as long as its object is active;
// the first reversal drives at -motorSpeed × rotateDir. Until then the motor runs as the joint says.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/JointMotor2D.h"

class JointRotate : public engine::Behaviour {
public:
    float delay = 0;                          /// Wait before the first period, s.
    float duration = 0;                       /// Length of each period between reversals, s.
    float motorSpeed = 180;                   /// Speed set on the motor, degrees/s.
    engine::Ref<engine::HingeJoint2D> joint;  /// The hinge on this object; taken from it when content leaves it unset.

    engine::JointMotor2D motor;               // working copy of the joint's motor
    int rotateDir = 1;                        /// Current direction, +1 or -1; the first reversal flips it.

    void Awake() override;   // the hinge on this object when none is set
    void Start() override;   // starts the reversing routine
    void ChangeDir();        // motor on, direction flipped, speed motorSpeed × rotateDir; torque kept

    static void Reflect(engine::TypeBuilder<JointRotate>& t);

private:
    engine::Routine Rotate();
};
