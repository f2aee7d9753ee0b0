/*
 * Draws basic shapes onto the fixture's 64 by 64 target and probes chosen pixels inside, outside
 * and right at their edges. Fills, lines, outlines, circles, blending and clipping each have
 * tests, with parameterised ones for stroke joins and alpha values. Each test gets a freshly
 * cleared target, and those that draw more than once clear between shapes or rely on what is
 * already there.
 */
#include "platform/render/Renderer2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "RenderFixture.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using rendertest::RenderFixture;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

class Renderer2DTest : public RenderFixture {};

TEST_F(Renderer2DTest, FilledSquareCoversItsInsideOnly) {
    const std::vector<Vec2> square{{16, 16}, {48, 16}, {48, 48}, {16, 48}};
    renderer.FillPolygon(square, Red);
    EXPECT_TRUE(ColorAt(32, 32, Red));
    EXPECT_TRUE(ColorAt(16, 16, Red));
    EXPECT_TRUE(ColorAt(47, 47, Red));
    // The far edge is exclusive: a square from 16 to 48 fills pixels 16 to 47, so 15 and 48 stay
    // empty on both axes.
    for (auto [x, y] : {std::pair{15, 32}, {48, 32}, {32, 15}, {32, 48}}) EXPECT_TRUE(ColorAt(x, y, Background));
}

TEST_F(Renderer2DTest, ConcaveOutlineLeavesItsNotchEmptyInEitherWinding) {
    // An L: the top-right quarter of the square 8..56 is cut away.
    std::vector<Vec2> outline{{8, 8}, {32, 8}, {32, 32}, {56, 32}, {56, 56}, {8, 56}};
    for (int winding = 0; winding < 2; ++winding) {
        SCOPED_TRACE(winding == 0 ? "as given" : "reversed");
        // Wipes the first pass, whose pixels could otherwise make the second one succeed.
        renderer.Clear(Background);
        renderer.FillPolygon(outline, Green);
        for (auto [x, y] : {std::pair{20, 20}, {20, 44}, {44, 44}, {30, 50}, {50, 34}})
            EXPECT_TRUE(ColorAt(x, y, Green));
        for (auto [x, y] : {std::pair{44, 20}, {34, 10}, {54, 30}, {40, 24}}) EXPECT_TRUE(ColorAt(x, y, Background));
        // Reversing in place gives the second pass the same shape with the opposite winding.
        std::reverse(outline.begin(), outline.end());
    }
}

TEST_F(Renderer2DTest, ThickLineIsAsWideAsAsked) {
    renderer.DrawLine({8, 32}, {56, 32}, 9, 9, Red, Red);
    // An odd width puts the edges at 27.5 and 36.5, exactly on pixel centres; only one of the two
    // edge rows may fill, or the count would be 10.
    EXPECT_EQ(DrawnInColumn(32), 9);
    renderer.Clear(Background);
    renderer.DrawLine({32, 4}, {32, 60}, 12, 12, Blue, Blue);
    EXPECT_EQ(DrawnInRow(32), 12);
}

TEST_F(Renderer2DTest, LineTapersAndBlendsBetweenItsEnds) {
    renderer.DrawLine({4, 32}, {60, 32}, 4, 32, Red, Blue);
    // Widths are taken at pixel centres: column 6 is 2.5 of 56 pixels along, so 4 + 28 × 2.5 / 56
    // = 5.25.
    EXPECT_NEAR(DrawnInColumn(6), 5, 1);
    EXPECT_NEAR(DrawnInColumn(58), 31, 1);
    // Just past halfway, where red and blue are mixed about equally.
    const Color middle = At(32, 32);
    EXPECT_NEAR(middle.r, 0.5f, 0.03f);
    EXPECT_NEAR(middle.b, 0.5f, 0.03f);
}

TEST_F(Renderer2DTest, ThickOutlineHasFullCornersAndAHollowMiddle) {
    const std::vector<Vec2> square{{12, 12}, {52, 12}, {52, 52}, {12, 52}};
    renderer.StrokePolyline(square, 8, Red, true);
    // The band reaches 4 pixels to either side of the outline, so its outer corner is at (8, 8). A
    // bevelled corner would be cut along x + y = 20 and miss this pixel.
    EXPECT_TRUE(ColorAt(9, 9, Red));    // mitred outer corner
    EXPECT_TRUE(ColorAt(54, 54, Red));
    EXPECT_TRUE(ColorAt(32, 9, Red));   // middle of an edge, outer half
    EXPECT_TRUE(ColorAt(32, 15, Red));  // inner half
    EXPECT_TRUE(ColorAt(32, 32, Background));
    EXPECT_TRUE(ColorAt(7, 7, Background));
    // The column crosses the top and the bottom band, 8 pixels each.
    EXPECT_EQ(DrawnInColumn(32), 16);
}

// A translucent stroke shows any triangle drawn twice: every covered pixel must blend once.
struct StrokeCase {
    const char* name;
    std::vector<Vec2> points;
    // When set, the last point is joined back to the first.
    bool closed;
};

class StrokeOverlapTest : public RenderFixture, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(StrokeOverlapTest, TranslucentStrokeBlendsEveryPixelOnce) {
    const StrokeCase& c = GetParam();
    renderer.StrokePolyline(c.points, 7, Color{1, 1, 1, 0.5f}, c.closed);
    // Collects the distinct brightness levels. Half-transparent white over black gives about 128;
    // a pixel covered twice would reach about 191 and add a second level.
    std::set<int> levels;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (Drawn(x, y)) levels.insert(static_cast<int>(std::lround(At(x, y).r * 255)));
    // The message below reads the first and last level, which an empty set does not have.
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.size(), 1u) << "darkest " << *levels.begin() << ", brightest " << *levels.rbegin();
}

// Between them the cases bring in closing joins, turns to both sides, a turn too sharp for a miter
// and a reflex corner.
INSTANTIATE_TEST_SUITE_P(Joins, StrokeOverlapTest,
                         ::testing::Values(StrokeCase{"ClosedSquare", {{12, 12}, {52, 12}, {52, 52}, {12, 52}}, true},
                                           StrokeCase{"Zigzag", {{6, 50}, {20, 14}, {34, 50}, {48, 14}, {60, 40}}, false},
                                           StrokeCase{"SharpBevelledTurn", {{6, 10}, {58, 32}, {6, 20}}, false},
                                           StrokeCase{"ConcaveOutline",
                                                      {{10, 10}, {32, 10}, {32, 32}, {54, 32}, {54, 54}, {10, 54}},
                                                      true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Renderer2DTest, SharpTurnIsBevelledNotSpiked) {
    // Turning back at 20°: a miter would reach 17 px past the corner, the bevel under 1 px.
    renderer.StrokePolyline(std::vector<Vec2>{{6, 26}, {40, 32}, {6, 38}}, 6, Red, false);
    // On the centre line each arm is closer than its half width of 3 from about column 23 on, so
    // there is no gap between them from 24.
    for (int x = 24; x < 40; ++x) EXPECT_TRUE(ColorAt(x, 32, Red)) << "where the two arms merge, " << x;
    // Columns 40 to 42 are left unchecked because the bevel ends there.
    for (int x = 43; x < 64; ++x) EXPECT_TRUE(ColorAt(x, 32, Background)) << x;
}

TEST_F(Renderer2DTest, CircleIsRoundAtItsRadius) {
    renderer.FillCircle({32, 32}, 20, Blue);
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const float a = static_cast<float>(degrees) * engine::Mathf::Deg2Rad;
        const Vec2 direction{std::cos(a), std::sin(a)};
        // The samples keep 1.5 pixels away from the edge. Truncating to a whole pixel picks one
        // whose centre may be up to about 0.7 pixels from the point, too little to cross it.
        const Vec2 inside = Vec2{32, 32} + direction * 18.5f, outside = Vec2{32, 32} + direction * 21.5f;
        EXPECT_TRUE(ColorAt(static_cast<int>(inside.x), static_cast<int>(inside.y), Blue)) << degrees;
        EXPECT_TRUE(ColorAt(static_cast<int>(outside.x), static_cast<int>(outside.y), Background)) << degrees;
    }
}

struct BlendCase {
    const char* name;
    Color under;
    Color over;
    Color expected;
};

class BlendTest : public RenderFixture, public ::testing::WithParamInterface<BlendCase> {};

// The expected colour is over × alpha + under × (1 - alpha). For half-transparent green on red
// that is (0.5, 0.5, 0), and the target itself stays opaque.
TEST_P(BlendTest, FillMixesWithWhatIsUnderByItsAlpha) {
    const BlendCase& c = GetParam();
    renderer.Clear(c.under);
    renderer.FillRect(Rect{0, 0, 64, 64}, c.over);
    EXPECT_TRUE(ColorAt(32, 32, c.expected));
}

INSTANTIATE_TEST_SUITE_P(Alpha, BlendTest,
                         ::testing::Values(BlendCase{"Opaque", Red, Green, Green},
                                           BlendCase{"Half", Red, Color{0, 1, 0, 0.5f}, Color{0.5f, 0.5f, 0, 1}},
                                           BlendCase{"Quarter", Color{0, 0, 0, 1}, Color{1, 1, 1, 0.25f},
                                                     Color{0.25f, 0.25f, 0.25f, 1}},
                                           BlendCase{"Invisible", Blue, Color{1, 0, 0, 0}, Blue}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Renderer2DTest, ClipKeepsDrawingInsideUntilCleared) {
    renderer.SetClip(Rect{0, 0, 32, 64});
    renderer.FillRect(Rect{0, 0, 64, 64}, Red);
    EXPECT_TRUE(ColorAt(31, 10, Red));
    // The clip's right edge is exclusive too: column 31 is drawn, column 32 is not.
    EXPECT_TRUE(ColorAt(32, 10, Background));
    // An empty clip must block all drawing and not count as having no clip, so the red from before
    // survives the green fill.
    renderer.SetClip(Rect{10, 10, 0, 0});
    renderer.FillRect(Rect{0, 0, 64, 64}, Green);
    EXPECT_TRUE(ColorAt(10, 10, Red));
    renderer.ClearClip();
    renderer.FillRect(Rect{0, 0, 64, 64}, Blue);
    // Column 48 was outside the first clip, so blue here shows that no limit is left.
    EXPECT_TRUE(ColorAt(48, 10, Blue));
}

TEST_F(Renderer2DTest, ClearIgnoresTheClip) {
    // The clip can stay set at the end, as GoogleTest builds a new fixture, and with it a new
    // renderer, for each test.
    renderer.SetClip(Rect{0, 0, 8, 8});
    renderer.Clear(Green);
    EXPECT_TRUE(ColorAt(60, 60, Green));
}

}  // namespace
