#pragma once
// The one engine random generator (Mersenne Twister 19937 with our own mapping to ranges), so a
// seed gives the same numbers on every platform. Main thread only. Before the first Seed call
// it runs from the generator's standard default seed 5489.
#include <cstdint>

#include "platform/core/Math.h"

namespace engine::Random {

void Seed(uint32_t seed);               // restarts the sequence
float Value();                          // 0..1, both ends included
float Range(float min, float max);      // min..max, both ends included
int Range(int min, int maxExclusive);   // min..maxExclusive−1, unbiased; min when maxExclusive <= min
Vec2 InsideUnitCircle();                // uniform over the disc, its edge included
float Sign();                           // −1 or 1, even odds

}  // namespace engine::Random
