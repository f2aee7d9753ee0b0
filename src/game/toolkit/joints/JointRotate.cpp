/*
 * Start launches an endless routine that calls ChangeDir at a fixed interval; content can call
 * ChangeDir too, and both flip the same rotateDir.
 */
#include "game/toolkit/joints/JointRotate.h"

#include "platform/content/TypeBuilder.h"

using namespace engine;

void JointRotate::Awake() {
    if (!joint) joint = GetComponent<HingeJoint2D>();
}

void JointRotate::Start() { StartRoutine(Rotate()); }

Routine JointRotate::Rotate() {
    co_await WaitSeconds{delay};
    // The first reversal comes after delay plus duration: with 1 and 2 seconds, reversals fall at
    // about 3, 5 and 7 seconds.
    while (true) {
        co_await WaitSeconds{duration};
        ChangeDir();
    }
}

void JointRotate::ChangeDir() {
    if (!joint) return;
    joint->SetUseMotor(true);
    // Flipped before use: from rotateDir 1 and motorSpeed 180 the first call sets -180, the second
    // 180.
    rotateDir = -rotateDir;
    motor = joint->motor();
    motor.motorSpeed = motorSpeed * static_cast<float>(rotateDir);
    joint->SetMotor(motor);
}

void JointRotate::Reflect(TypeBuilder<JointRotate>& t) {
    t.Field("delay", &JointRotate::delay)
        .Field("duration", &JointRotate::duration)
        .Field("motorSpeed", &JointRotate::motorSpeed)
        .Field("joint", &JointRotate::joint)
        .Field("rotateDir", &JointRotate::rotateDir)
        .Method("ChangeDir", &JointRotate::ChangeDir);
}
