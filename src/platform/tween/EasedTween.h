#pragma once
// A tween of one value: its loops are shaped by an ease or a curve.
#include <cstdint>
#include <utility>

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenEase.h"

namespace engine {

class EasedTween : public TweenCore {
public:
    explicit EasedTween(float duration);  // seconds of one loop; throws std::invalid_argument below 0

    void SetEase(TweenEase ease) { ease_ = std::move(ease); }
    double LoopDuration() const override { return duration_; }

private:
    /// progress: 0 at the start value, 1 at the end value, n more after n incremental loops.
    virtual void Apply(float progress) = 0;
    void Render(double time, double fraction, int64_t increments) final;

    float duration_;
    TweenEase ease_;
};

}  // namespace engine
