#pragma once
// The standard easing functions by their fixed content numbers, evaluated over t in 0..1.
#include <optional>
#include <iosfwd>
#include <string_view>

namespace engine {

/// Content files store these numbers; never renumber.
enum class Ease {
    Unset = 0,  // behaves as OutQuad, the default ease of a tween
    Linear = 1,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,  // 31
    Flash = 32, InFlash, OutFlash, InOutFlash,
};
inline constexpr int EaseCount = 36;  // Unset..InOutFlash

/// t is clamped to 0..1. Every ease gives exactly 0 at t = 0 and exactly 1 at t = 1, except
/// the flash eases, which end at 0 after an even flash count.
///
/// overshootOrAmplitude: back eases: the overshoot (1.70158 ≈ 10 %; in-out uses it × 1.525).
/// Elastic eases: the amplitude; below 1 it counts as 1. period: elastic eases only; 0 picks
/// 0.3, or 0.45 for InOutElastic (measured on its doubled half-time, as the classic formulas do).
///
/// Flash eases: overshootOrAmplitude is the flash count n (its whole part, at least 1). 0..1 is
/// cut into n equal steps that alternately rise 0→1 and fall 1→0 with the step's shape (Flash:
/// linear, InFlash: quad in, OutFlash: quad out, InOutFlash: quad in-out; a falling step runs
/// the shape backwards, so the wave is symmetric about every peak). period p in −1..1 weights
/// the swing w against the baseline b = final·t (final = 1 for odd n, 0 for even n):
/// value = b + (w − b)·g with g = 1 − p·t for p > 0 (flashes fade toward the end),
/// g = 1 + p·(1 − t) for p < 0 (flashes grow toward the end), and g = 1 for p = 0.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = 1.70158f, float period = 0);
std::string_view EaseName(Ease ease);                     // "InOutQuad"; "" for numbers out of range
std::optional<Ease> EaseFromName(std::string_view name);  // exact, case-sensitive name
void PrintEaseTable(std::ostream& out);  // per ease: "NUMBER NAME v0 … v20" at t = 0, 0.05, …, 1

}  // namespace engine
