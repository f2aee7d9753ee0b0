/*
 * Checks the maths helpers of the engine against numbers worked out by hand. Scalar and vector
 * smoothing, angle and interpolation functions come first, then vectors, colours, affine
 * transforms and random draws. Where a result must land on a target or a limit, the tests compare
 * exactly; elsewhere they allow a small float tolerance. The random tests share one generator
 * behind static calls, so a test whose result depends on the drawn numbers sets the seed first.
 */
#include "platform/core/Math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/core/Random.h"

namespace engine {
namespace {

using namespace Mathf;

// Compares axis by axis, so the tolerance bounds the error of x and of y separately, not the
// distance between the points.
void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// ---- SmoothDamp ----
//
// current 0, target 10, velocity 0, smoothTime 1, no speed limit, dt 0.1:
//   ω = 2, x = 0.2, e = 1 / (1 + 0.2 + 0.48·0.04 + 0.235·0.008) = 1 / 1.22108 = 0.818947
// step 1: change = −10, t' = 10, temp = (0 + 2·−10)·0.1 = −2
//         vel = (0 − 2·−2)·e = 4e = 3.275789,  out = 10 + (−10 − 2)·e = 10 − 12e = 0.172634
// step 2: change = −9.827366, temp = (3.275789 − 19.654732)·0.1 = −1.637894
//         vel = (3.275789 + 3.275789)·e = 5.365396,  out = 10 − 11.465260·e = 0.610558
// step 3: change = −9.389442, temp = (5.365396 − 18.778885)·0.1 = −1.341349
//         vel = (5.365396 + 2.682698)·e = 6.590963,  out = 10 − 10.730791·e = 1.212049
TEST(SmoothDampTest, FollowsTheCriticallyDampedStepsWorkedByHand) {
    const float expectedOut[] = {0.172634f, 0.610558f, 1.212049f};
    const float expectedVelocity[] = {3.275789f, 5.365396f, 6.590963f};
    // Both values carry over from step to step: SmoothDamp takes velocity by reference and updates
    // it, and the returned position is the next start. A mistake in the first step therefore shows
    // in the later ones too.
    float current = 0, velocity = 0;
    for (int step = 0; step < 3; ++step) {
        current = SmoothDamp(current, 10, velocity, 1, Infinity, 0.1f);
        EXPECT_NEAR(current, expectedOut[step], 1e-4f) << "step " << step + 1;
        EXPECT_NEAR(velocity, expectedVelocity[step], 1e-4f) << "step " << step + 1;
    }
}

// maxSpeed 2 with smoothTime 1 caps the change at 2: t' = 2, temp = (0 + 2·−2)·0.1 = −0.4,
// vel = 0.8e = 0.655158, out = 2 + (−2 − 0.4)·e = 2 − 2.4e = 0.034527.
TEST(SmoothDampTest, MaxSpeedClampsTheChange) {
    float velocity = 0;
    EXPECT_NEAR(SmoothDamp(0, 10, velocity, 1, 2, 0.1f), 0.034527f, 1e-5f);
    EXPECT_NEAR(velocity, 0.655158f, 1e-5f);
}

// From 9.99 with velocity 100: change = −0.01, temp = (100 − 0.02)·0.1 = 9.998,
// out = 10 + 9.988·e ≈ 18.2, beyond the target, so it lands on it and stops.
TEST(SmoothDampTest, OvershootLandsOnTargetAndStops) {
    float velocity = 100;
    // The comparison is exact on purpose. Landing merely close to the target, or keeping a trace
    // of velocity, would let the motion creep on in the next call.
    EXPECT_EQ(SmoothDamp(9.99f, 10, velocity, 1, Infinity, 0.1f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);

    velocity = -100;  // the same from above
    // Here change = 0.01 and temp = (−100 + 0.02)·0.1 = −9.998, so the free step would end at 10 −
    // 9.988·e ≈ 1.8, below the target. The overshoot test has to look at the side the motion came
    // from.
    EXPECT_EQ(SmoothDamp(10.01f, 10, velocity, 1, Infinity, 0.1f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(SmoothDampTest, ZeroDeltaTimeLeavesEverythingInPlace) {
    float velocity = 3;
    // With dt 0, x = 0 and e = 1, so temp = 0 and out = 10 + (2 − 10) = 2, while the velocity
    // stays (3 − 0)·1 = 3. Nothing may be divided by dt on this path.
    EXPECT_EQ(SmoothDamp(2, 10, velocity, 1, Infinity, 0), 2.0f);
    EXPECT_EQ(velocity, 3.0f);
}

TEST(SmoothDampTest, ZeroSmoothTimeIsRaisedInsteadOfDividingByZero) {
    float velocity = 0;
    // ω is 2 / smoothTime, so a smoothTime of 0 used as it stands would give infinity and then
    // NaN. The result must be finite, and one frame of 1/60 s must come within 0.001 of the
    // target.
    const float out = SmoothDamp(0, 10, velocity, 0, Infinity, 1.0f / 60);
    EXPECT_TRUE(std::isfinite(out));
    EXPECT_NEAR(out, 10.0f, 1e-3f);
}

TEST(SmoothDampTest, AngleGoesTheShortWayThroughZero) {
    // 350 → 10 is 20 degrees forward: the same motion as 350 → 370.
    float angleVelocity = 0, plainVelocity = 0;
    const float angle = SmoothDampAngle(350, 10, angleVelocity, 0.5f, Infinity, 0.1f);
    const float plain = SmoothDamp(350, 370, plainVelocity, 0.5f, Infinity, 0.1f);
    // Worked out: ω = 4, x = 0.4, e = 1 / 1.49184 = 0.670313, change = −20, temp = −8, so both
    // give 370 − 28·e ≈ 351.23. The angle is left unwrapped, and the velocities must agree as
    // well, or the next step would drift apart.
    EXPECT_FLOAT_EQ(angle, plain);
    EXPECT_FLOAT_EQ(angleVelocity, plainVelocity);
    EXPECT_GT(angle, 350.0f);
}

// Towards (3, 4) (length 5) with maxSpeed 1 and smoothTime 1, the change vector is cut to
// length 1, i.e. (−0.6, −0.8): each axis then moves as a free scalar step towards 0.6 and 0.8.
// Clamping each axis alone would have left (−1, −1).
TEST(SmoothDampTest, VectorFormClampsTheChangeLength) {
    Vec2 velocity;
    const Vec2 out = SmoothDamp(Vec2{0, 0}, Vec2{3, 4}, velocity, 1, 1, 0.1f);
    float vx = 0, vy = 0;
    // The scalar steps run without a limit because the targets already hold the cut change. They
    // give x = 0.6 − 0.72·e ≈ 0.01036 and y = 0.8 − 0.96·e ≈ 0.01381, which keeps the direction 3
    // : 4.
    const float x = SmoothDamp(0, 0.6f, vx, 1, Infinity, 0.1f);
    const float y = SmoothDamp(0, 0.8f, vy, 1, Infinity, 0.1f);
    ExpectNear(out, {x, y});
    ExpectNear(velocity, {vx, vy});
}

TEST(SmoothDampTest, VectorOvershootLandsOnTarget) {
    Vec2 velocity{100, 0};
    // A free step would end near x = 18.2, as in the scalar case, so the vector form needs its own
    // overshoot check that sets the whole point and the whole velocity.
    EXPECT_EQ(SmoothDamp(Vec2{9.99f, 0}, Vec2{10, 0}, velocity, 1, Infinity, 0.1f), (Vec2{10, 0}));
    EXPECT_EQ(velocity, (Vec2{0, 0}));
}

// ---- scalar helpers ----

TEST(MathfTest, RepeatWrapsNegativesIntoTheRange) {
    struct Case { float t, length, expected; };
    // The result lies in [0, length): a value equal to the length gives 0. For −370 and 360 the
    // floor of the quotient is −2, so −370 + 720 = 350, where a plain remainder would keep the
    // sign and give −10.
    const Case cases[] = {
        {370, 360, 10}, {-1, 360, 359}, {-370, 360, 350}, {720, 360, 0},
        {5.5f, 2, 1.5f}, {-0.5f, 2, 1.5f}, {0, 3, 0},  {3, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Repeat(c.t, c.length), c.expected) << c.t << " mod " << c.length;
}

TEST(MathfTest, PingPongBouncesBetweenZeroAndLength) {
    EXPECT_FLOAT_EQ(PingPong(0.5f, 2), 0.5f);
    // The value runs in a triangle of period 2·length. With length 2, t = 3 is on the way back, so
    // 4 − 3 = 1.
    EXPECT_FLOAT_EQ(PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(PingPong(4, 2), 0);
    // A negative t is wrapped into the period first: −0.5 becomes 3.5, and 4 − 3.5 = 0.5.
    EXPECT_FLOAT_EQ(PingPong(-0.5f, 2), 0.5f);
}

TEST(MathfTest, DeltaAngleIsTheShortestSignedDifference) {
    struct Case { float current, target, expected; };
    // Results lie in (−180, 180]. From −170 to 170 the plain difference is 340, which becomes 340
    // − 360 = −20. A half turn is a tie, and it counts as +180 even when the target is written as
    // −180 or 540.
    const Case cases[] = {
        {0, 90, 90},    {0, 270, -90},  {350, 10, 20}, {10, 350, -20}, {-170, 170, -20},
        {0, 180, 180},  {0, -180, 180}, {0, 540, 180}, {720, 0, 0},    {30, 30, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(DeltaAngle(c.current, c.target), c.expected) << c.current << " → " << c.target;
}

TEST(MathfTest, RoundToIntRoundsHalvesToEven) {
    struct Case { float v; int expected; };
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The last case is the
    // largest float below 0.5: adding 0.5 to it rounds to 1 in float, so rounding by floor(v +
    // 0.5) would wrongly give 1.
    const Case cases[] = {
        {2.5f, 2},   {3.5f, 4},  {-2.5f, -2}, {0.5f, 0},  {1.5f, 2},  {-1.5f, -2},
        {2.4f, 2},   {2.6f, 3},  {-0.5f, 0},  {-2.6f, -3}, {0, 0},    {0.49999997f, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundToInt(c.v), c.expected) << c.v;
}

TEST(MathfTest, LerpClampsAndLerpUnclampedDoesNot) {
    EXPECT_FLOAT_EQ(Lerp(2, 10, 0.25f), 4);
    EXPECT_FLOAT_EQ(Lerp(2, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(Lerp(2, 10, -1), 2);
    // 2 + 8·1.5 = 14, past the end that Lerp stops at for the same t.
    EXPECT_FLOAT_EQ(LerpUnclamped(2, 10, 1.5f), 14);
    EXPECT_FLOAT_EQ(InverseLerp(2, 10, 4), 0.25f);
    EXPECT_FLOAT_EQ(InverseLerp(2, 10, 12), 1);
    // An empty range has no position to report. The plain formula would divide −2 by 0, so 0 is
    // the agreed answer.
    EXPECT_EQ(InverseLerp(5, 5, 3), 0.0f);
}

TEST(MathfTest, LerpAngleTakesTheShortWay) {
    struct Case { float a, b, t, expected; };
    // The start plus the shortest difference times the clamped t, not wrapped afterwards: 350 +
    // 20·0.5 = 360 rather than 0, and 0 − 90·0.5 = −45 rather than 315. The last two cases show t
    // = 2 held at 1 and t = −1 held at 0.
    const Case cases[] = {
        {350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {0, 270, 0.5f, -45}, {0, 90, 2, 90}, {0, 90, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(LerpAngle(c.a, c.b, c.t), c.expected) << c.a << " → " << c.b << " at " << c.t;
}

TEST(MathfTest, MoveTowardsStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(MoveTowards(10, 0, 3), 7);
    EXPECT_EQ(MoveTowards(0, 10, 20), 10.0f);
    // A step exactly as long as the distance counts as arriving.
    EXPECT_EQ(MoveTowards(0, 10, 10), 10.0f);

    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_EQ(MoveTowardsAngle(350, 10, 30), 10.0f);  // the target itself, not 370

    ExpectNear(MoveTowards(Vec2{0, 0}, Vec2{3, 4}, 1), {0.6f, 0.8f});
    // The distance is 5 and so is the step, so the target itself comes back, not a point computed
    // along the direction with rounding in it.
    EXPECT_EQ(MoveTowards(Vec2{0, 0}, Vec2{3, 4}, 5), (Vec2{3, 4}));
    // Distance and step are both 0. Dividing by the distance to get a direction would give NaN, so
    // arrival has to be decided before that.
    EXPECT_EQ(MoveTowards(Vec2{1, 1}, Vec2{1, 1}, 0), (Vec2{1, 1}));
}

TEST(MathfTest, AngleIsZeroForVectorsTooShortToHaveADirection) {
    EXPECT_EQ(Angle({0, 0}, {1, 0}), 0.0f);
    EXPECT_EQ(Angle({1, 0}, {0, 0}), 0.0f);
    // Length² 1e-16 is below the cut even though the product of the lengths is not.
    EXPECT_EQ(Angle({1e-8f, 0}, {0, 100}), 0.0f);
    // Length² 1e-14 still has a direction.
    EXPECT_NEAR(Angle({1e-7f, 0}, {0, 1}), 90.0f, 1e-4f);
}

TEST(MathfTest, AngleAndSignedAngle) {
    struct Case { Vec2 from, to; float angle, signedAngle; };
    // The sign follows the cross product from.x·to.y − from.y·to.x: for (0, 1) to (1, 0) it is −1,
    // so the turn is clockwise and the angle −90. Lengths do not matter, as (2, 0) and (3, 0)
    // show.
    const Case cases[] = {
        {{1, 0}, {0, 1}, 90, 90},    {{1, 0}, {0, -1}, 90, -90}, {{0, 1}, {1, 0}, 90, -90},
        {{1, 0}, {1, 1}, 45, 45},    {{2, 0}, {3, 0}, 0, 0},
        {{1, 0}, {-1, 0}, 180, 180},  // no cross product: the sign counts as positive
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Angle(c.from, c.to), c.angle, 1e-4f);
        EXPECT_NEAR(SignedAngle(c.from, c.to), c.signedAngle, 1e-4f);
    }
}

TEST(MathfTest, RotateIsCounterClockwise) {
    ExpectNear(Rotate({1, 0}, 90), {0, 1});
    ExpectNear(Rotate({1, 0}, -90), {0, -1});
    // The sine of 180 degrees converted to float radians is not exactly 0, hence the tolerance
    // instead of an exact comparison.
    ExpectNear(Rotate({1, 2}, 180), {-1, -2});
}

// ---- vectors and colours ----

TEST(Vec2Test, NormalizedHasUnitLengthOrIsZero) {
    ExpectNear(Vec2{3, 4}.Normalized(), {0.6f, 0.8f});
    // A length of 1e-6 is already too short here, while Angle still finds a direction at 1e-7. The
    // two cuts differ, so sharing one constant between them would break one of the tests.
    EXPECT_EQ((Vec2{1e-6f, 0}.Normalized()), (Vec2{0, 0}));
    EXPECT_EQ((Vec2{0, 0}.Normalized()), (Vec2{0, 0}));
}

TEST(ColorTest, FromHexReadsRgbaBytes) {
    // The highest byte is red and the lowest alpha. Dividing by 255 rather than 256 is what makes
    // FF reach exactly 1.
    const Color c = Color::FromHex(0xFF800040);
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0);
    EXPECT_FLOAT_EQ(c.a, 64 / 255.0f);
}

TEST(ColorTest, LerpClampsT) {
    const Color from{0, 0, 0, 0}, to{1, 0.5f, 0.25f, 1};
    const Color half = Color::Lerp(from, to, 0.5f);
    EXPECT_FLOAT_EQ(half.r, 0.5f);
    EXPECT_FLOAT_EQ(half.g, 0.25f);
    EXPECT_FLOAT_EQ(half.b, 0.125f);
    EXPECT_FLOAT_EQ(half.a, 0.5f);
    // Clamping must happen before the mix, so that t = 3 gives the end colour itself in each
    // channel, alpha included.
    EXPECT_EQ(Color::Lerp(from, to, 3), to);
    EXPECT_EQ(Color::Lerp(from, to, -1), from);
}

// ---- Affine2 ----

TEST(Affine2Test, FromTrsScalesThenRotatesCounterClockwiseThenTranslates) {
    // The uneven scale makes the order visible. Turning before scaling would send (1, 0) to (0,
    // 1), then (0, 3), and end at (1, 5) instead of (1, 4).
    const Affine2 m = Affine2::FromTRS({1, 2}, 90, {2, 3});
    ExpectNear(m.TransformPoint({1, 0}), {1, 4});   // (2, 0) turned to (0, 2), moved by (1, 2)
    ExpectNear(m.TransformPoint({0, 1}), {-2, 2});  // (0, 3) turned to (−3, 0)
    ExpectNear(m.TransformVector({1, 0}), {0, 2});  // vectors ignore the translation
}

TEST(Affine2Test, ComposeAppliesTheRightFactorFirst) {
    const Affine2 parent = Affine2::FromTRS({10, 0}, 90, {1, 1});
    const Affine2 child = Affine2::FromTRS({1, 0}, 0, {2, 2});
    const Vec2 p{1, 1};
    ExpectNear((parent * child).TransformPoint(p), parent.TransformPoint(child.TransformPoint(p)));
    // In the other order the parent would give (−1, 1) + (10, 0) = (9, 1) and the child (18, 2) +
    // (1, 0) = (19, 2), so this number also tells the two orders apart.
    ExpectNear((parent * child).TransformPoint(p), {8, 3});  // child: (3, 2); parent: (−2, 3) + (10, 0)
}

TEST(Affine2Test, InverseUndoesTheTransform) {
    // With an uneven scale and an angle of 37 degrees, the inverse is no
    // scale-then-rotate-then-translate transform itself. Negating the angle and taking reciprocal
    // scales in FromTRS would fail here.
    const Affine2 m = Affine2::FromTRS({-3, 5}, 37, {2, 0.5f});
    const Affine2 inverse = m.Inverse();
    for (const Vec2 p : {Vec2{0, 0}, Vec2{1, 2}, Vec2{-7, 3.5f}}) {
        ExpectNear(inverse.TransformPoint(m.TransformPoint(p)), p, 1e-4f);
        // The product is checked from the other side as well, which also exercises the translation
        // that multiplication puts together.
        ExpectNear((m * inverse).TransformPoint(p), p, 1e-4f);
    }
}

TEST(Affine2Test, SingularInverseIsZeroScaleAndFinite) {
    const Affine2 inverse = Affine2::FromTRS({4, 4}, 30, {0, 1}).Inverse();
    // The x scale of 0 makes the determinant 0, so the usual 1 / determinant would spread
    // infinities and NaN. The exact comparison with the origin shows that the translation part is
    // zero too.
    EXPECT_EQ(inverse.TransformPoint({5, -2}), (Vec2{0, 0}));
}

// ---- Random ----

TEST(RandomTest, SameSeedSameSequenceOtherSeedOtherSequence) {
    // Mixing the kinds of draw also fixes how much of the generator each one uses: if one took a
    // different number of raw values from run to run, all that follow would shift.
    auto draw = [](uint32_t seed) {
        Random::Seed(seed);
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(Random::Value());
            values.push_back(Random::Range(-3.0f, 8.0f));
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::InsideUnitCircle().x);
            values.push_back(Random::Sign());
        }
        return values;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

// mt19937 is fully specified; from the default seed 5489 it yields 3499211612, 581869302,
// 3890346734, 3586334585, 545404204. Our mappings: Value = (u >> 8) / (2^24 − 1),
// int Range = min + u % span, Sign = top bit.
TEST(RandomTest, MatchesTheStandardGeneratorOnEveryPlatform) {
    // The calls below use up the raw numbers in the order listed above, one each, so neither their
    // order nor the number of draws per call may change.
    Random::Seed(5489);
    EXPECT_FLOAT_EQ(Random::Value(), 13668795 / 16777215.0f);     // 0.8147237
    EXPECT_EQ(Random::Range(0, 10), 2);                           // 581869302 % 10
    EXPECT_FLOAT_EQ(Random::Range(-1.0f, 1.0f), 0.81158386f);     // −1 + 2 · 15196666 / (2^24 − 1)
    EXPECT_EQ(Random::Sign(), 1.0f);                              // 3586334585 ≥ 2^31
    EXPECT_EQ(Random::Sign(), -1.0f);                             // 545404204 < 2^31
}

// Seeds found by search whose first draw has its top 24 bits all set (4294967279) or all
// clear (91).
constexpr uint32_t SeedDrawingOne = 14784396;
constexpr uint32_t SeedDrawingZero = 68341133;

TEST(RandomTest, FloatRangesIncludeBothEnds) {
    Random::Seed(SeedDrawingOne);
    EXPECT_EQ(Random::Value(), 1.0f);
    // Value has used up the wanted draw, so the seed is set again before Range.
    Random::Seed(SeedDrawingOne);
    // Here Value is 16777215 / 16777215 = 1. In float, min + (max − min) need not give back max
    // exactly, yet the result must equal it.
    EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.3f);
    Random::Seed(SeedDrawingZero);
    EXPECT_EQ(Random::Value(), 0.0f);
    Random::Seed(SeedDrawingZero);
    // The draw 91 >> 8 is 0, so the lower end comes out unchanged.
    EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.1f);
}

TEST(RandomTest, FloatRangeStaysInside) {
    Random::Seed(3);
    for (int i = 0; i < 10000; ++i) {
        // Both ends are allowed, but a mix rounded one float step beyond 0.3 would fail. ASSERT
        // stops at the first bad value instead of reporting thousands.
        const float v = Random::Range(0.1f, 0.3f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.3f);
    }
}

TEST(RandomTest, IntRangeExcludesMax) {
    Random::Seed(11);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(-2, 2));
    // The span is 4, so −2 + u % 4 runs from −2 to 1. Comparing whole sets catches both a value
    // outside the range and one that never comes up in 1000 draws.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
}

TEST(RandomTest, IntRangeWithoutRoomGivesMin) {
    // Spans of 0 and below must be caught before the modulo, since u % 0 is undefined. A span of
    // 1, as in the last line, leaves only the minimum. None of these depends on the draw, so no
    // seed is set.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(5, 6), 5);
}

TEST(RandomTest, IntRangeSpansTheWholeIntRange) {
    Random::Seed(2);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        // The span is 2^32 − 1, which overflows a signed 32-bit subtraction, so it has to be
        // computed unsigned. Seeing both signs shows that it did not collapse to half the range.
        const int v = Random::Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
        (v < 0 ? sawNegative : sawPositive) = true;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, InsideUnitCircleFillsTheDisc) {
    Random::Seed(5);
    int nearEdge = 0, nearCentre = 0;
    for (int i = 0; i < 2000; ++i) {
        const float r2 = Random::InsideUnitCircle().SqrLength();
        ASSERT_LE(r2, 1.0f);
        // Squared lengths are compared with squared radii: 0.81 is 0.9² and 0.01 is 0.1².
        nearEdge += r2 > 0.81f;
        nearCentre += r2 < 0.01f;
    }
    // Uniform by area: 19 % of the draws beyond radius 0.9 and 1 % within 0.1.
    EXPECT_NEAR(nearEdge / 2000.0, 0.19, 0.04);
    // Drawing angle and radius evenly would put about 10 % of the points within 0.1, far above the
    // 2 % accepted here.
    EXPECT_NEAR(nearCentre / 2000.0, 0.01, 0.01);
}

TEST(RandomTest, SignGivesBothSigns) {
    Random::Seed(9);
    int positive = 0;
    for (int i = 0; i < 1000; ++i) {
        const float s = Random::Sign();
        ASSERT_TRUE(s == 1.0f || s == -1.0f);
        positive += s > 0;
    }
    // For 1000 fair draws the standard deviation is about 16, so 60 is nearly four of them. With
    // the seed fixed, the count is the same on each run.
    EXPECT_NEAR(positive, 500, 60);
}

}  // namespace
}  // namespace engine
