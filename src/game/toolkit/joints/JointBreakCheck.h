#pragma once
// JointBreakCheck: when the physics engine breaks a joint on its object (the joint's own break
// force or torque was exceeded), buzzes the device for 30 ms through the sound manager, which
// obeys the vibration setting, then tells breakCallback.
#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

class JointBreakCheck : public engine::Behaviour {
public:
    static constexpr int kVibrateMilliseconds = 30;

    engine::Event breakCallback;  /// A joint of this object has broken.

    void OnJointBreak(engine::Joint& joint) override;  // buzz, then breakCallback

    static void Reflect(engine::TypeBuilder<JointBreakCheck>& t);
};
