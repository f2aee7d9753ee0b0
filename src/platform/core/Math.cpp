/*
 * Holds the longer vector, colour, transform and scalar functions. They keep no state of their
 * own: the SmoothDamp functions carry motion from step to step through the caller's velocity.
 * Degrees become radians just before a sine or cosine is taken. The angle helpers rest on Repeat
 * and DeltaAngle, which find the short way round, after which the plain linear versions can do the
 * rest.
 */
#include "platform/core/Math.h"

#include <cfloat>

namespace engine {

Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length < 1e-5f ? Vec2{} : *this / length;
}

Color Color::Lerp(Color from, Color to, float t) {
    t = Mathf::Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Color Color::FromHex(uint32_t rgba) {
    // Shifts the wanted byte down and scales it, with no gamma conversion: 0xFF8000FF gives r = 1,
    // g = 128/255, b = 0, a = 1.
    auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Affine2 Affine2::FromTRS(Vec2 translation, float rotationDegrees, Vec2 scale) {
    const float radians = rotationDegrees * Mathf::Deg2Rad;
    const float cosR = std::cos(radians);
    const float sinR = std::sin(radians);
    // Columns are the rotated scaled axes: scale first, then rotate, then translate.
    return {cosR * scale.x, sinR * scale.x, -sinR * scale.y, cosR * scale.y, translation.x,
            translation.y};
}

Affine2 Affine2::Inverse() const {
    const float det = a * d - b * c;
    // A zero-scale object collapses the plane onto a point; mapping everything back to the
    // origin keeps callers free of infinities.
    if (det == 0.0f) return {0, 0, 0, 0, 0, 0};
    // The translation is undone last, so it must pass through the inverted axes too. For scale 2
    // and tx = 6, ia is 0.5 and the new tx is -3: x = 10 maps back to 2.
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

namespace Mathf {

// Floor, unlike fmod, wraps negative values upwards: Repeat(-30, 360) is -30 + 360 = 330.
float Repeat(float t, float length) { return t - std::floor(t / length) * length; }

float PingPong(float t, float length) {
    // Folds a double-length cycle at its middle: for t = 4 and length = 3, Repeat keeps 4 and the
    // result is 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2);
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the raw delta is 340, which becomes -20; exactly 180 stays positive.
    return delta > 180.0f ? delta - 360.0f : delta;
}

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within reach, target is returned as given, not as current + delta, which can be a full turn
    // away. From 350 towards 10, a step of 30 returns 10, while a step of 5 returns 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

int RoundToInt(float v) {
    // Explicit rather than lrint so the floating-point rounding mode cannot change the result.
    const float below = std::floor(v);
    const float fraction = v - below;
    float rounded = below;
    // An exact half moves up only from an odd floor: 2.5 gives 2, 3.5 gives 4, and -2.5, with
    // floor -3, gives -2.
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.0f) != 0.0f)) rounded = below + 1;
    return static_cast<int>(rounded);
}

bool Approximately(float a, float b) {
    // Near zero the relative tolerance vanishes, so the tiny fixed term takes over; without it,
    // two zeros would fail the strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_TRUE_MIN * 8);
}

namespace {
// The critically damped spring's decay over one step, x = ω·dt.
float SmoothDampDecay(float x) { return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x); }
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(smoothTime, 0.0001f);
    const float omega = 2.0f / smoothTime;
    const float e = SmoothDampDecay(omega * deltaTime);
    const float maxChange = maxSpeed * smoothTime;
    // Speed is limited by pulling the goal closer: with maxSpeed 10 and smoothTime 0.5, moving
    // from 0 to 100 aims at 5 for this step.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;
    // Uses the incoming velocity, so it must be computed before velocity is overwritten.
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = clampedTarget + (change + temp) * e;
    // Both sides true means an overshoot going up; both false means going down past target or
    // landing on it. Snapping there and clearing velocity keeps the motion from swinging back.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
    // Moves the goal to within half a turn of current, so the spring takes the short way; the
    // result may lie outside 0..360.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed,
                      deltaTime);
}

float Angle(Vec2 from, Vec2 to) {
    const float fromSqr = from.SqrLength();
    const float toSqr = to.SqrLength();
    if (fromSqr < 1e-15f || toSqr < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float cosine = Clamp(Vec2::Dot(from, to) / std::sqrt(fromSqr * toSqr), -1.0f, 1.0f);
    return std::acos(cosine) * Rad2Deg;
}

float SignedAngle(Vec2 from, Vec2 to) { return Angle(from, to) * Sign(Vec2::Cross(from, to)); }

Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }

Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    const Vec2 toTarget = target - current;
    const float sqrDistance = toTarget.SqrLength();
    // The zero test prevents a division by zero below. The sign test is needed because squaring
    // would hide a negative maxDistance, which moves away from target.
    if (sqrDistance == 0.0f || (maxDistance >= 0.0f && sqrDistance <= maxDistance * maxDistance))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistance;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 toTarget = target - current;
    const float sqrDistance = toTarget.x * toTarget.x + toTarget.y * toTarget.y + toTarget.z * toTarget.z;
    if (sqrDistance == 0.0f || (maxDistance >= 0.0f && sqrDistance <= maxDistance * maxDistance))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistance;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
    smoothTime = std::max(smoothTime, 0.0001f);
    const float omega = 2.0f / smoothTime;
    const float e = SmoothDampDecay(omega * deltaTime);
    const float maxChange = maxSpeed * smoothTime;
    Vec2 change = current - target;
    const float sqrChange = change.SqrLength();
    // Limits the length of the gap as a whole, not per axis, so the direction of travel is kept.
    if (sqrChange > maxChange * maxChange) change = change / std::sqrt(sqrChange) * maxChange;
    const Vec2 clampedTarget = current - change;
    const Vec2 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * e;
    Vec2 out = clampedTarget + (change + temp) * e;
    // A positive dot product means out lies beyond target as seen from current.
    if (Vec2::Dot(target - current, out - target) > 0.0f) {
        out = target;
        velocity = {};
    }
    return out;
}

Vec2 Rotate(Vec2 v, float degrees) {
    const float radians = degrees * Deg2Rad;
    const float cosR = std::cos(radians);
    const float sinR = std::sin(radians);
    return {v.x * cosR - v.y * sinR, v.x * sinR + v.y * cosR};
}

}  // namespace Mathf

}  // namespace engine
