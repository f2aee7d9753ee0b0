/*
 * The first poll yields a press at the centre and later polls one move each, the first already
 * 2/90 of a turn round, at 8 degrees.
 */
#include "CircleDrag.h"

#include <cmath>
#include <numbers>

using namespace engine;

void CircleDrag::Poll(int64_t, std::vector<InputEvent>& out) {
    constexpr int kStepsPerTurn = 90;
    if (steps_++ == 0) {
        out.push_back(InputEvent{InputEvent::Kind::Press, 0, centre_});
        return;
    }
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(steps_ % kStepsPerTurn) / kStepsPerTurn;
    out.push_back(InputEvent{InputEvent::Kind::Move, 0, centre_ + Vec2{std::cos(angle), std::sin(angle)} * radius_});
}
