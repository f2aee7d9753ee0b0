#pragma once

namespace engine {

template <class T>
class TypeBuilder;

/// A joint motor: drives the joint at a speed with bounded effort.
struct JointMotor2D {
    static void Reflect(TypeBuilder<JointMotor2D>& t);
    float motorSpeed = 0;         ///< Degrees/s for a hinge, m/s for a slider.
    float maxMotorTorque = 10000; ///< N·m for a hinge, N for a slider.
    bool operator==(const JointMotor2D&) const = default;
};

}  // namespace engine
