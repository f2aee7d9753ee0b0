/*
 * Turns the fraction of a loop into eased progress and hands it to the subclass's Apply.
 */
#include "platform/tween/EasedTween.h"

#include <stdexcept>
#include <string>

namespace engine {

EasedTween::EasedTween(float duration) : duration_(duration) {
    // The negated comparison also rejects NaN, which duration < 0 would let through.
    if (!(duration >= 0)) throw std::invalid_argument("tween duration must be 0 or more seconds, got " + std::to_string(duration));
}

void EasedTween::Render(double /*time*/, double fraction, int64_t increments) {
    // Whole loops add to the eased part: two increments and an eased 0.5 give 2.5.
    Apply(static_cast<float>(increments) + ease_.Evaluate(static_cast<float>(fraction)));
}

}  // namespace engine
