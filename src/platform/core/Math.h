/*
 * Small value types, passed by copy and combined with operators, plus the declarations of the
 * longer helpers. A Vec2 converts to a Vec3 implicitly with z = 0, but the way back needs an
 * explicit xy(), so depth is not dropped unnoticed. Affine2 stores its axes as columns and
 * composes from right to left. The Mathf functions take and return angles in degrees, and where
 * they share a name, the argument types choose between the scalar and vector versions.
 */
#pragma once
// Vectors, colours, rectangles, the 2D affine transform and the scalar helpers whose exact
// rounding and angle rules the game's motion code depends on.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Does not test s, so dividing by zero gives infinities or NaN; Normalized checks the length
    // before it divides.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison with no tolerance; results of separate calculations may differ in the last
    // bits.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when compared with a squared limit, as Mathf::MoveTowards does: (3, 4)
    // gives 25 here and 5 from Length.
    constexpr float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const;  // zero for vectors shorter than 1e-5
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // Positive when b lies counter-clockwise from a: (1, 0) with (0, 1) gives 1. SignedAngle takes
    // its sign from this.
    static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: a point of the plane is a Vec3
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

/// Linear RGBA, each channel 0..1.
struct Color {
    // Starts as opaque white, unlike the vectors, which start at zero.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static Color Lerp(Color from, Color to, float t);  // t clamped to 0..1
    static Color FromHex(uint32_t rgba);                // 0xRRGGBBAA
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the minimum corner
    constexpr bool operator==(const Rect&) const = default;
    constexpr bool Contains(Vec2 p) const {
        // All four edges count as inside, so a point on the border between two touching rectangles
        // is in both. A zero-sized rectangle contains just its corner, and one with a negative
        // width or height contains nothing.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
};

/// 2D affine transform: p' = (a c; b d) p + (tx, ty).
struct Affine2 {
    // The defaults form the identity. (a, b) is where the unit x axis lands and (c, d) where the
    // unit y axis lands.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Affine2 FromTRS(Vec2 translation, float rotationDegrees, Vec2 scale);
    constexpr Vec2 TransformPoint(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, as fits directions and offsets, which do not depend on where the
    // origin is.
    constexpr Vec2 TransformVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The product applies o first and then this transform, so o's translation also passes through
    // these axes. If this scales by 2 and o moves by (3, 0), x = 1 goes to 4 and then 8; the
    // product holds tx = 6 and gives 2 * 1 + 6 = 8.
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2 Inverse() const;  // identity-safe: a singular matrix inverts to zero scale
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Passed as maxSpeed, this switches off the limit in SmoothDamp, since no finite gap exceeds an
// infinite maxChange.
inline constexpr float Infinity = INFINITY;

// Expects lo <= hi. A NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
// Having no zero result matters to SignedAngle: opposite vectors can have a cross product of 0 and
// still need to give 180, not 0.
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }  // 1 at zero, as game code expects
float Repeat(float t, float length);                 // t − floor(t/L)·L
// Climbs from 0 to length and back down, repeating every 2 * length; length must not be zero.
float PingPong(float t, float length);
float DeltaAngle(float current, float target);       // shortest signed difference, degrees
float Lerp(float a, float b, float t);               // t clamped to 0..1
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);        // clamped to 0..1; 0 when a == b
float LerpAngle(float a, float b, float t);
// Stops at target instead of passing it; a negative maxDelta moves away from it.
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
int RoundToInt(float v);                             // halves to even
bool Approximately(float a, float b);               // within a millionth of the larger size
// velocity is both input and output: start it at zero and pass the same variable on each step, or
// the motion loses its momentum. A larger smoothTime gives a slower approach.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime);
float Angle(Vec2 from, Vec2 to);                     // 0..180 degrees
float SignedAngle(Vec2 from, Vec2 to);               // −180..180, counter-clockwise positive
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed,
                float deltaTime);
// Counter-clockwise for positive degrees: (1, 0) turned by 90 gives (0, 1), up to rounding.
Vec2 Rotate(Vec2 v, float degrees);
}  // namespace Mathf

}  // namespace engine
