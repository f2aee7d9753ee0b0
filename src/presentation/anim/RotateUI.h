#pragma once
// RotateUI: a spinner that turns its object at a steady speed on game time.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class RotateUI : public engine::Behaviour {
public:
    float speed = -150;   /// Degrees per second; negative turns clockwise.
    engine::Vec3 angles;  // the current rotation angles

    static void Reflect(engine::TypeBuilder<RotateUI>& t);  // content fields
    void Update() override;                                 // angles.z advances, wrapped below 360 keeping its sign
};
