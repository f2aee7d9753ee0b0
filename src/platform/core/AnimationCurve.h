#pragma once
// A content-editable curve: keys joined by cubic Hermite segments, held flat outside its keys.
#include <cstddef>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope (value per unit time) arriving at this key
    float outTangent = 0;  // slope leaving this key
    bool operator==(const Keyframe&) const = default;
};

/// Keys are kept sorted by time. Keys sharing a time make a step: from that time on, the one
/// added last holds.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);  // sorts; equal times keep their order
    float Evaluate(float time) const;       // 0 without keys; first/last value outside them
    std::size_t AddKey(Keyframe key);       // the index it was inserted at
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool operator==(const AnimationCurve&) const = default;

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);     // straight line
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);  // flat at both keys
    static AnimationCurve Constant(float t0, float t1, float value);          // two equal keys

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
