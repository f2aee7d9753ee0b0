/*
 * Works out where a z rotation ends from its start angle and its mode, for ValueTween to play.
 */
#include "platform/tween/RotationTween.h"

#include <utility>

namespace engine {

RotationTween::RotationTween(Getter getter, Setter setter, float value, float duration, RotateMode mode)
    : ValueTween<float>(std::move(getter), std::move(setter), value, duration), mode_(mode) {}

float RotationTween::EndFrom(float start) const {
    switch (mode_) {
        // DeltaAngle is signed, so from 10 to 350 it gives −20 and the end is −10.
        case RotateMode::Fast: return start + Mathf::DeltaAngle(start, end());
        case RotateMode::FastBeyond360: return end();
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd: return start + end();
    }
    return end();
}

}  // namespace engine
