#pragma once

namespace engine {

template <class T>
class TypeBuilder;

/// Surface of a collider. Box2D mixes two surfaces: friction as the geometric mean, bounciness as
/// the larger of the two.
struct PhysicsMaterial2D {
    static void Reflect(TypeBuilder<PhysicsMaterial2D>& t);
    float friction = 0.4f;    ///< Coulomb friction coefficient, >= 0.
    float bounciness = 0.0f;  ///< Restitution: 0 stops dead, 1 bounces back at full speed.
    bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace engine
