#include "platform/core/Random.h"

#include <random>

namespace engine::Random {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}

}  // namespace

void Seed(uint32_t seed) { Generator().seed(seed); }

float Value() {
    // 24 bits fill a float's mantissa, so every step is distinct and 0 and 1 are both reachable.
    constexpr float top = static_cast<float>((1u << 24) - 1);
    return static_cast<float>(Generator()() >> 8) / top;
}

float Range(float min, float max) {
    const float v = Value();
    if (v == 1.0f) return max;
    // Rounding can step one ulp past max; keep the result inside the requested range.
    return Mathf::Clamp(min + (max - min) * v, std::min(min, max), std::max(min, max));
}

int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Draws at or above the last whole multiple of span would favour small results.
    const uint64_t limit = (uint64_t{1} << 32) / span * span;
    uint64_t draw = Generator()();
    while (draw >= limit) draw = Generator()();
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

Vec2 InsideUnitCircle() {
    // Rejection keeps the result free of sin/cos, whose last bits differ between C libraries.
    while (true) {
        const Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

float Sign() { return (Generator()() >> 31) != 0 ? 1.0f : -1.0f; }

}  // namespace engine::Random
