/*
 * Turns a progress t into an eased value. EvaluateEase settles both ends itself and passes the
 * open range between them to Evaluate, which picks a formula or a helper by ease. The name table
 * is indexed by ease number and serves the lookups in both directions as well as the printed
 * table. Nothing here keeps state.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace engine {

namespace {

constexpr float Pi = 3.14159265358979323846f;
constexpr float HalfPi = Pi / 2;
constexpr float TwoPi = Pi * 2;

// The position is the ease number, so the order has to follow the enum. A surplus name fails to
// compile, but a missing one would just leave an empty name at the end.
constexpr std::array<std::string_view, EaseCount> Names = {
    "Unset",      "Linear",      "InSine",       "OutSine",    "InOutSine",  "InQuad",
    "OutQuad",    "InOutQuad",   "InCubic",      "OutCubic",   "InOutCubic", "InQuart",
    "OutQuart",   "InOutQuart",  "InQuint",      "OutQuint",   "InOutQuint", "InExpo",
    "OutExpo",    "InOutExpo",   "InCirc",       "OutCirc",    "InOutCirc",  "InElastic",
    "OutElastic", "InOutElastic", "InBack",      "OutBack",    "InOutBack",  "InBounce",
    "OutBounce",  "InOutBounce", "Flash",        "InFlash",    "OutFlash",   "InOutFlash",
};

// Four parabolas of the same steepness, since 7.5625 is 2.75 squared. Each offset makes its arc
// meet the next at 1: the second is 0.5 / 2.75 from its centre at the edges, giving 0.25 + 0.75.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) { t -= 1.5f / 2.75f; return 7.5625f * t * t + 0.75f; }
    if (t < 2.5f / 2.75f) { t -= 2.25f / 2.75f; return 7.5625f * t * t + 0.9375f; }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) { return 1 - OutBounce(1 - t); }

struct Elastic {
    float amplitude, period, shift;
};

// An amplitude below 1 cannot reach the end values, so it is raised to 1 (the shift is then p/4).
Elastic ElasticShape(float amplitude, float period, float defaultPeriod) {
    const float p = period == 0 ? defaultPeriod : period;
    if (amplitude < 1) return {1, p, p / 4};
    // The shift makes the sine equal 1 / amplitude at the end, so the swing lands on the end
    // value. Amplitude 2 with period 0.3 gives asin(0.5), a twelfth of the period: 0.025. asin
    // needs an amplitude of at least 1, which the line above ensures.
    return {amplitude, p, p / TwoPi * std::asin(1 / amplitude)};
}

float InElastic(float t, float amplitude, float period) {
    const Elastic e = ElasticShape(amplitude, period, 0.3f);
    t -= 1;
    return -(e.amplitude * std::exp2(10 * t) * std::sin((t - e.shift) * TwoPi / e.period));
}

float OutElastic(float t, float amplitude, float period) {
    const Elastic e = ElasticShape(amplitude, period, 0.3f);
    return e.amplitude * std::exp2(-10 * t) * std::sin((t - e.shift) * TwoPi / e.period) + 1;
}

float InOutElastic(float t, float amplitude, float period) {
    const Elastic e = ElasticShape(amplitude, period, 0.45f);
    // Time now runs from -1 to 1. At 0 the wave is -1, so both halves give 0.5 and join without a
    // jump.
    t = t * 2 - 1;
    const float wave = e.amplitude * std::sin((t - e.shift) * TwoPi / e.period);
    if (t < 0) return -0.5f * std::exp2(10 * t) * wave;
    return 0.5f * std::exp2(-10 * t) * wave + 1;
}

// Below 0 while t is under s / (s + 1): with s = 1, t = 0.25 gives 0.0625 * (0.5 - 1) = -0.03125.
// With s = 0 it is a plain cubic.
float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }

float OutBack(float t, float s) {
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

float InOutBack(float t, float s) {
    s *= 1.525f;
    t *= 2;
    if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

float FlashShape(Ease ease, float u) {
    switch (ease) {
        case Ease::InFlash: return u * u;
        case Ease::OutFlash: return 1 - (1 - u) * (1 - u);
        case Ease::InOutFlash: return InOutQuad(u);
        default: return u;
    }
}

float FlashEase(Ease ease, float t, float count, float period) {
    // The count's fraction is dropped, and anything below 1 counts as one step.
    const int steps = std::max(1, static_cast<int>(count));
    // Rounding can lift t * steps to steps just before the end; the cap keeps such a t in the last
    // step.
    const int step = std::min(static_cast<int>(t * steps), steps - 1);
    const float u = t * steps - step;
    const bool rising = step % 2 == 0;
    // Even steps rise and odd ones fall. With 4 steps, t = 0.3 is 1.2 steps in: step 1, u = 0.2,
    // so a plain Flash gives 0.8.
    const float wave = FlashShape(ease, rising ? u : 1 - u);
    // A straight line from 0 to the value FlashEnd gives: 1 for an odd number of steps, 0 for an
    // even one.
    const float baseline = (steps % 2 != 0 ? 1.0f : 0.0f) * t;
    const float p = std::clamp(period, -1.0f, 1.0f);
    // A positive period fades the wave into the baseline towards the end, a negative one lets it
    // grow from there, and 0 keeps it whole. In the example above, period 0.5 gives weight 0.85
    // and a result of 0.68.
    const float weight = p > 0 ? 1 - p * t : 1 + p * (1 - t);
    return baseline + (wave - baseline) * weight;
}

// Has to count steps as FlashEase does, or the value would jump at t = 1.
float FlashEnd(float count) { return std::max(1, static_cast<int>(count)) % 2 != 0 ? 1.0f : 0.0f; }

// Relies on the four flash eases being neighbours in the enum.
bool IsFlash(Ease ease) { return ease >= Ease::Flash && ease <= Ease::InOutFlash; }

// Expects t strictly between 0 and 1. The parameter s is the overshoot for the Back eases, the
// amplitude for Elastic and the step count for Flash.
float Evaluate(Ease ease, float t, float s, float period) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * HalfPi);
        case Ease::OutSine: return std::sin(t * HalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(Pi * t) - 1);
        case Ease::InQuad: return t * t;
        // An unset ease behaves as OutQuad.
        case Ease::Unset:
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InOutQuad: return InOutQuad(t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: t -= 1; return t * t * t + 1;
        case Ease::InOutCubic:
            if (t < 0.5f) return 4 * t * t * t;
            // Maps the second half to -1..0, so the curve is measured back from its end: t = 0.75
            // becomes -0.5, giving 0.5 * -0.125 + 1 = 0.9375.
            t = 2 * t - 2;
            return 0.5f * t * t * t + 1;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: t -= 1; return 1 - t * t * t * t;
        case Ease::InOutQuart:
            if (t < 0.5f) return 8 * t * t * t * t;
            t = 2 * t - 2;
            return 1 - 0.5f * t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: t -= 1; return t * t * t * t * t + 1;
        case Ease::InOutQuint:
            if (t < 0.5f) return 16 * t * t * t * t * t;
            t = 2 * t - 2;
            return 0.5f * t * t * t * t * t + 1;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::exp2(10 * (2 * t - 1));
            return 0.5f * (2 - std::exp2(-10 * (2 * t - 1)));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: t -= 1; return std::sqrt(1 - t * t);
        case Ease::InOutCirc:
            t *= 2;
            if (t < 1) return -0.5f * (std::sqrt(1 - t * t) - 1);
            t -= 2;
            return 0.5f * (std::sqrt(1 - t * t) + 1);
        case Ease::InElastic: return InElastic(t, s, period);
        case Ease::OutElastic: return OutElastic(t, s, period);
        case Ease::InOutElastic: return InOutElastic(t, s, period);
        case Ease::InBack: return InBack(t, s);
        case Ease::OutBack: return OutBack(t, s);
        case Ease::InOutBack: return InOutBack(t, s);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * InBounce(t * 2);
            return 0.5f * OutBounce(t * 2 - 1) + 0.5f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return FlashEase(ease, t, s, period);
    }
    // Reached only by a number outside the cases; with asserts compiled out, the result is linear.
    assert(false && "ease number out of range");
    return t;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    // Pinning the ends spares every formula its own end cases (expo and elastic never reach them).
    if (t <= 0) return 0;
    // A flash with an even number of steps ends back at 0.
    if (t >= 1) return IsFlash(ease) ? FlashEnd(overshootOrAmplitude) : 1;
    return Evaluate(ease, t, overshootOrAmplitude, period);
}

// An unknown number gives an empty view. The others point at literals and stay valid for the whole
// run.
std::string_view EaseName(Ease ease) {
    const auto number = static_cast<int>(ease);
    return number >= 0 && number < EaseCount ? Names[number] : std::string_view{};
}

// The match is exact, including case, and "Unset" is found like any other name.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (int number = 0; number < EaseCount; ++number)
        if (Names[number] == name) return static_cast<Ease>(number);
    return std::nullopt;
}

void PrintEaseTable(std::ostream& out) {
    for (int number = 0; number < EaseCount; ++number) {
        const auto ease = static_cast<Ease>(number);
        out << number << ' ' << Names[number];
        // Counting in integers makes the last sample exactly 1, so each row ends with the pinned
        // end value.
        for (int sample = 0; sample <= 20; ++sample) {
            char value[32];
            std::snprintf(value, sizeof value, " %.4f", EvaluateEase(ease, sample / 20.0f));
            out << value;
        }
        out << '\n';
    }
}

}  // namespace engine
