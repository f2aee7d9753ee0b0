#include "platform/tween/TweenEase.h"

#include <utility>

namespace engine {

TweenEase::TweenEase(Ease ease, float overshootOrAmplitude, float period)
    : ease_(ease), overshootOrAmplitude_(overshootOrAmplitude), period_(period) {}

TweenEase::TweenEase(AnimationCurve curve) : curve_(std::move(curve)) {}

float TweenEase::Evaluate(float t) const {
    if (!curve_) return EvaluateEase(ease_, t, overshootOrAmplitude_, period_);
    const auto& keys = curve_->keys();
    if (keys.empty()) return curve_->Evaluate(t);
    // Designers draw curves over any span; the loop runs from its first key to its last.
    const float first = keys.front().time;
    const float last = keys.back().time;
    return curve_->Evaluate(first + (last - first) * t);
}

}  // namespace engine
