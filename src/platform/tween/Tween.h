#pragma once
// A handle to a tween of one value (see TweenControls for the shared settings and controls).
// Made by the Tweens functions; empty when default-constructed.
#include <memory>

#include "platform/core/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EasedTween.h"
#include "platform/tween/TweenControls.h"

namespace engine {

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<EasedTween>& core) : TweenControls(core) {}

    Tween& SetEase(Ease ease, float overshootOrAmplitude = 1.70158f, float period = 0);  // OutQuad by default
    Tween& SetEase(AnimationCurve curve);  // the curve's keys from first to last span each loop

private:
    friend class Sequence;
    std::shared_ptr<TweenCore> core() const { return Lock(); }
};

extern template class TweenControls<Tween>;

}  // namespace engine
