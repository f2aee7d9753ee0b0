#pragma once

namespace engine {

template <class T>
class TypeBuilder;

/// Hinge limits on the angle of its own body relative to the connected one.
struct JointAngleLimits2D {
    static void Reflect(TypeBuilder<JointAngleLimits2D>& t);
    float min = 0;    ///< Degrees.
    float max = 359;  ///< Degrees, >= min.
    bool operator==(const JointAngleLimits2D&) const = default;
};

/// Slider limits on the travel along its axis.
struct JointTranslationLimits2D {
    static void Reflect(TypeBuilder<JointTranslationLimits2D>& t);
    float min = 0;  ///< Metres.
    float max = 0;  ///< Metres, >= min.
    bool operator==(const JointTranslationLimits2D&) const = default;
};

}  // namespace engine
