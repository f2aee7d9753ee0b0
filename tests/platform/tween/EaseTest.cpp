#include "platform/tween/Ease.h"

#include "platform/content/EnumNames.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Elastic and expo never reach their ends by formula; they are pinned like the rest.
    // Flash eases with the default count make one flash and also end at 1.
    for (int number = 0; number < EaseCount; ++number) {
        const auto ease = static_cast<Ease>(number);
        EXPECT_EQ(EvaluateEase(ease, 0), 0.0f) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 1), 1.0f) << EaseName(ease);
    }
}

TEST(EaseTest, TIsClampedToZeroOne) {
    EXPECT_EQ(EvaluateEase(Ease::InBack, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(Ease::OutElastic, 1.5f), 1.0f);
}

TEST(EaseTest, FlashEndsWhereItsLastStepEnds) {
    // An even count comes back to the start value, whatever the damping.
    for (const Ease ease : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        EXPECT_EQ(EvaluateEase(ease, 1, 2), 0.0f) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 1, 4, 0.5f), 0.0f) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 1, 3), 1.0f) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 0, 4, -1), 0.0f) << EaseName(ease);
    }
}

struct Sample {
    Ease ease;
    float t;
    float expected;
    float amplitude = 1.70158f;
    float period = 0;
};

void PrintTo(const Sample& s, std::ostream* out) {
    *out << EaseName(s.ease) << "(" << s.t << ", " << s.amplitude << ", " << s.period << ")";
}

class EaseSampleTest : public testing::TestWithParam<Sample> {};

TEST_P(EaseSampleTest, MatchesHandComputedValue) {
    const Sample& s = GetParam();
    EXPECT_NEAR(EvaluateEase(s.ease, s.t, s.amplitude, s.period), s.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Formulas, EaseSampleTest, testing::Values(
    Sample{Ease::Unset, 0.5f, 0.75f},                // as OutQuad
    Sample{Ease::Linear, 0.3f, 0.3f},
    Sample{Ease::InSine, 0.5f, 0.29289322f},         // 1 − cos(π/4)
    Sample{Ease::OutSine, 0.5f, 0.70710678f},        // sin(π/4)
    Sample{Ease::InOutSine, 0.25f, 0.14644661f},     // (1 − cos(π/4)) / 2
    Sample{Ease::InQuad, 0.5f, 0.25f},
    Sample{Ease::OutQuad, 0.5f, 0.75f},
    Sample{Ease::InOutQuad, 0.25f, 0.125f},          // 2 · 0.25²
    Sample{Ease::InOutQuad, 0.75f, 0.875f},
    Sample{Ease::InCubic, 0.5f, 0.125f},
    Sample{Ease::OutCubic, 0.5f, 0.875f},            // (−0.5)³ + 1
    Sample{Ease::InOutCubic, 0.25f, 0.0625f},        // 4 · 0.25³
    Sample{Ease::InOutCubic, 0.75f, 0.9375f},
    Sample{Ease::InQuart, 0.5f, 0.0625f},
    Sample{Ease::OutQuart, 0.5f, 0.9375f},
    Sample{Ease::InOutQuart, 0.25f, 0.03125f},       // 8 · 0.25⁴
    Sample{Ease::InQuint, 0.5f, 0.03125f},
    Sample{Ease::OutQuint, 0.5f, 0.96875f},
    Sample{Ease::InOutQuint, 0.25f, 0.015625f},      // 16 · 0.25⁵
    Sample{Ease::InExpo, 0.5f, 0.03125f},            // 2^−5
    Sample{Ease::OutExpo, 0.5f, 0.96875f},           // 1 − 2^−5
    Sample{Ease::InOutExpo, 0.25f, 0.015625f},       // 2^−5 / 2
    Sample{Ease::InCirc, 0.5f, 0.13397460f},         // 1 − √0.75
    Sample{Ease::OutCirc, 0.5f, 0.86602540f},        // √0.75
    Sample{Ease::InOutCirc, 0.25f, 0.06698730f},     // (1 − √0.75) / 2
    // Amplitude 1, period 0.3: shift s = 0.3/4 = 0.075.
    // In: −2^−5 · sin((−0.5 − 0.075) · 2π/0.3) = −2^−5 · sin(−3.8333π) = −2^−5 · sin(π/6).
    Sample{Ease::InElastic, 0.5f, -0.015625f, 1},
    // Out: 2^−5 · sin((0.5 − 0.075) · 2π/0.3) + 1 = 2^−5 · sin(2π + 5π/6) + 1.
    Sample{Ease::OutElastic, 0.5f, 1.015625f, 1},
    // In-out, period 0.45, s = 0.1125, at t = 0.25 the half-time is −0.5:
    // −½ · 2^−5 · sin((−0.6125) · 2π/0.45) = −2^−6 · sin(230°) = 0.0119694.
    Sample{Ease::InOutElastic, 0.25f, 0.01196944f, 1},
    // Amplitude below 1 counts as 1.
    Sample{Ease::OutElastic, 0.5f, 1.015625f, 0.5f},
    // Default amplitude 1.70158: s = 0.3/2π · asin(1/1.70158) = 0.030049.
    Sample{Ease::InElastic, 0.5f, -0.05288374f},
    Sample{Ease::OutElastic, 0.5f, 0.97836626f},
    Sample{Ease::InBack, 0.5f, -0.0876975f},         // 0.25 · (2.70158 · 0.5 − 1.70158)
    Sample{Ease::OutBack, 0.5f, 1.0876975f},
    // s = 1.70158 · 1.525 = 2.5949095; ½ · 0.5² · (3.5949095 · 0.5 − 2.5949095).
    Sample{Ease::InOutBack, 0.25f, -0.09968184f},
    Sample{Ease::InBack, 0.5f, 0.125f, 0},           // no overshoot: cubic
    Sample{Ease::OutBounce, 0.2f, 0.3025f},          // 7.5625 · 0.04
    Sample{Ease::OutBounce, 0.5f, 0.765625f},        // 7.5625 · (0.5 − 1.5/2.75)² + 0.75
    Sample{Ease::InBounce, 0.5f, 0.234375f},         // 1 − OutBounce(0.5)
    Sample{Ease::InOutBounce, 0.25f, 0.1171875f},    // InBounce(0.5) / 2
    Sample{Ease::InOutBounce, 0.75f, 0.8828125f},    // OutBounce(0.5) / 2 + 0.5
    // Two flashes: up over 0..0.5, down over 0.5..1.
    Sample{Ease::Flash, 0.25f, 0.5f, 2},
    Sample{Ease::Flash, 0.5f, 1.0f, 2},
    Sample{Ease::Flash, 0.75f, 0.5f, 2},
    Sample{Ease::InFlash, 0.25f, 0.25f, 2},          // rising: u² with u = 0.5
    Sample{Ease::InFlash, 0.75f, 0.25f, 2},          // falling runs the shape backwards
    Sample{Ease::OutFlash, 0.25f, 0.75f, 2},
    Sample{Ease::InOutFlash, 0.125f, 0.125f, 2},     // 2 · 0.25²
    Sample{Ease::Flash, 0.25f, 0.5f, 2.9f},          // the whole part counts
    Sample{Ease::Flash, 0.4f, 0.4f, 0.3f},           // at least one flash
    // Damping weighs the swing against the baseline final·t by g.
    Sample{Ease::Flash, 0.25f, 0.375f, 2, 1},        // g = 1 − 0.25: 0.5 · 0.75
    Sample{Ease::Flash, 0.25f, 0.125f, 2, -1},       // g = 1 − 0.75: 0.5 · 0.25
    Sample{Ease::Flash, 1 / 3.0f, 7 / 9.0f, 3, 1}    // peak 1, baseline 1/3, g = 2/3
));

TEST(EaseTest, NumbersAreFixed) {
    struct Case { Ease ease; int number; std::string_view name; };
    const Case cases[] = {
        {Ease::Unset, 0, "Unset"},          {Ease::Linear, 1, "Linear"},
        {Ease::InSine, 2, "InSine"},        {Ease::InOutQuad, 7, "InOutQuad"},
        {Ease::InExpo, 17, "InExpo"},       {Ease::InElastic, 23, "InElastic"},
        {Ease::OutBack, 27, "OutBack"},     {Ease::InOutBounce, 31, "InOutBounce"},
        {Ease::Flash, 32, "Flash"},         {Ease::InFlash, 33, "InFlash"},
        {Ease::OutFlash, 34, "OutFlash"},   {Ease::InOutFlash, 35, "InOutFlash"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.ease), c.number);
        EXPECT_EQ(EaseName(c.ease), c.name);
    }
}

TEST(EaseTest, NamesRoundTrip) {
    for (int number = 0; number < EaseCount; ++number) {
        const auto ease = static_cast<Ease>(number);
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease) << number;
    }
    EXPECT_EQ(EaseFromName("inoutquad"), std::nullopt);
    EXPECT_EQ(EaseFromName(""), std::nullopt);
    EXPECT_EQ(EaseFromName("InOutQuad "), std::nullopt);
    EXPECT_EQ(EaseName(static_cast<Ease>(EaseCount)), "");
}

// Content names each ease as the tables do, and a number still reads.
TEST(EaseTest, ContentKnowsEveryEaseByItsName) {
    for (int number = 0; number < EaseCount; ++number) {
        const auto ease = static_cast<Ease>(number);
        EXPECT_EQ(EnumNames<Ease>::Parse(EaseName(ease)), ease) << number;
        ASSERT_NE(EnumNames<Ease>::NameOf(ease), nullptr) << number;
        EXPECT_EQ(*EnumNames<Ease>::NameOf(ease), EaseName(ease));
    }
}

TEST(EaseTest, TableHasOneLineOfTwentyOneSamplesPerEase) {
    std::ostringstream out;
    PrintEaseTable(out);
    std::istringstream lines(out.str());
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        int printedNumber = -1;
        std::string name;
        fields >> printedNumber >> name;
        EXPECT_EQ(printedNumber, number);
        EXPECT_EQ(name, EaseName(static_cast<Ease>(number)));
        std::vector<float> values;
        for (float v; fields >> v;) values.push_back(v);
        ASSERT_EQ(values.size(), 21u) << line;
        EXPECT_EQ(values.front(), 0.0f) << line;
        ++number;
    }
    EXPECT_EQ(number, EaseCount);
    EXPECT_NE(out.str().find("\n5 InQuad 0.0000 0.0025 0.0100 0.0225 0.0400 0.0625 0.0900 0.1225 "
                             "0.1600 0.2025 0.2500 0.3025 0.3600 0.4225 0.4900 0.5625 0.6400 "
                             "0.7225 0.8100 0.9025 1.0000\n"),
              std::string::npos);
}

}  // namespace
}  // namespace engine
