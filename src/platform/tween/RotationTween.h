#pragma once
// A tween of a z angle in degrees whose end follows a RotateMode.
#include "platform/tween/RotateMode.h"
#include "platform/tween/ValueTween.h"

namespace engine {

class RotationTween final : public ValueTween<float> {
public:
    RotationTween(Getter getter, Setter setter, float value, float duration, RotateMode mode);

private:
    float EndFrom(float start) const override;

    RotateMode mode_;
};

}  // namespace engine
