/*
 * Checks curve evaluation against values worked out by hand, and the order in which keys are kept.
 * Results on a slope get a tolerance for float rounding; values at a key or outside the keys must
 * be exact.
 */
#include "platform/core/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(AnimationCurveTest, LinearIsAStraightLineHeldFlatOutside) {
    const AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_NEAR(curve.Evaluate(0.5f), 2.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(1), 5, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(1.5f), 7.5f, 1e-5f);
    // Outside the keys the end values hold: going on along the slope would give −5 here and 15 at
    // time 3.
    EXPECT_EQ(curve.Evaluate(-1), 0.0f);
    EXPECT_EQ(curve.Evaluate(3), 10.0f);
}

TEST(AnimationCurveTest, HermiteUsesTheOutTangentOfTheLeftKeyAndTheInTangentOfTheRight) {
    // Segment 0..2 (span 2), at its middle u = 0.5: h00 = h01 = 0.5, h10 = 0.125, h11 = −0.125.
    // 0.5·0 + 0.125·2·4 + 0.5·1 − 0.125·2·3 = 1 + 0.5 − 0.75 = 0.75.
    // The key's other tangents (100) lie outside the segment and must not count.
    const AnimationCurve curve({{0, 0, 100, 4}, {2, 1, 3, 100}});
    EXPECT_NEAR(curve.Evaluate(1), 0.75f, 1e-5f);
    EXPECT_EQ(curve.Evaluate(0), 0.0f);
    EXPECT_EQ(curve.Evaluate(2), 1.0f);
}

TEST(AnimationCurveTest, EaseInOutHasFlatEnds) {
    // Zero tangents leave the smoothstep 3u² − 2u³: 0.15625 at u = 0.25.
    const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
    // 3·0.5625 − 2·0.421875 = 0.84375, the mirror image of the value at 0.25.
    EXPECT_NEAR(curve.Evaluate(0.75f), 0.84375f, 1e-6f);
}

TEST(AnimationCurveTest, ConstantSingleKeyAndEmpty) {
    const AnimationCurve constant = AnimationCurve::Constant(0, 1, 3);
    for (const float t : {-1.0f, 0.0f, 0.5f, 2.0f}) EXPECT_EQ(constant.Evaluate(t), 3.0f) << t;

    // With one key there is no segment, so its tangents of 5 must not tilt the result.
    const AnimationCurve single({{1, 7, 5, 5}});
    for (const float t : {-1.0f, 1.0f, 4.0f}) EXPECT_EQ(single.Evaluate(t), 7.0f) << t;

    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurveTest, KeysStaySortedByTime) {
    AnimationCurve curve;
    // AddKey returns the index the key landed on: 0 goes in front of 2, then 1 goes between them.
    EXPECT_EQ(curve.AddKey({2, 20}), 0u);
    EXPECT_EQ(curve.AddKey({0, 0}), 0u);
    EXPECT_EQ(curve.AddKey({1, 10}), 1u);
    ASSERT_EQ(curve.keys().size(), 3u);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[1].time, 1.0f);
    EXPECT_EQ(curve.keys()[2].time, 2.0f);

    // The constructor sorts too, so the order of the list given to it does not matter.
    EXPECT_EQ(AnimationCurve({{2, 20}, {0, 0}, {1, 10}}), curve);
}

TEST(AnimationCurveTest, KeysSharingATimeMakeAStep) {
    AnimationCurve curve({{0, 0}, {1, 0}, {2, 5}});
    // The keys are now (0,0), (1,0), (1,5), (2,5): flat at 0 before time 1, flat at 5 from it on.
    EXPECT_EQ(curve.AddKey({1, 5}), 2u);  // after the earlier key at 1
    EXPECT_NEAR(curve.Evaluate(0.999f), 0.0f, 1e-5f);
    EXPECT_EQ(curve.Evaluate(1), 5.0f);
    EXPECT_EQ(curve.Evaluate(1.5f), 5.0f);
}

TEST(AnimationCurveTest, NanTimeGivesNan) {
    // NaN compares false with every key time, so a range check alone would not catch it.
    EXPECT_TRUE(std::isnan(AnimationCurve::Linear(0, 0, 1, 1).Evaluate(NAN)));
}

}  // namespace
}  // namespace engine
