/*
 * Wraps an ease or a curve in a TweenEase and gives it to the tween's core, if that still exists.
 */
#include "platform/tween/Tween.h"

#include <utility>

namespace engine {

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    // The cast holds because a Tween is only ever built from an EasedTween.
    if (auto core = Lock()) std::static_pointer_cast<EasedTween>(core)->SetEase(TweenEase(ease, overshootOrAmplitude, period));
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    if (auto core = Lock()) std::static_pointer_cast<EasedTween>(core)->SetEase(TweenEase(std::move(curve)));
    return *this;
}

}  // namespace engine
