#pragma once
// The shape of a tween over one loop: a numbered ease or a content curve.
#include <optional>

#include "platform/core/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace engine {

class TweenEase {
public:
    TweenEase() = default;  // Ease::Unset, which eases as OutQuad
    TweenEase(Ease ease, float overshootOrAmplitude, float period);
    explicit TweenEase(AnimationCurve curve);  // its keys' time span is stretched over the loop

    float Evaluate(float t) const;  // t: 0..1 through the loop; 0 → 0 and 1 → 1 for the eases

private:
    Ease ease_ = Ease::Unset;
    float overshootOrAmplitude_ = 1.70158f;
    float period_ = 0;
    std::optional<AnimationCurve> curve_;
};

}  // namespace engine
