/*
 * Runs ConvexDecomposition over two tables of outlines, one it must split and one it must refuse.
 * Good outlines are checked by properties of the pieces and by how many there are, so a different
 * but equally good way of cutting still passes. Bad ones must throw std::invalid_argument with a
 * message that contains the expected reason.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/physics/ConvexDecomposition.h"

using namespace engine;

namespace {

// Points run counter-clockwise from (radius, 0). For a star, n counts tips and notches together,
// so it should be even: RegularPolygon(20, 2, true) gives ten tips at 2 and ten notches at 0.8.
std::vector<Vec2> RegularPolygon(int n, float radius, bool star) {
    std::vector<Vec2> points;
    for (int i = 0; i < n; ++i) {
        float angle = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        float r = star && i % 2 ? radius * 0.4f : radius;
        points.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return points;
}

struct OutlineCase {
    const char* name;
    std::vector<Vec2> outline;
    size_t minPieces, maxPieces;
};

class DecomposeTest : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(DecomposeTest, PiecesAreConvexSmallCounterClockwiseAndCoverTheOutline) {
    const OutlineCase& c = GetParam();
    auto pieces = ConvexDecomposition::Decompose(c.outline, 8);
    EXPECT_GE(pieces.size(), c.minPieces);
    EXPECT_LE(pieces.size(), c.maxPieces);
    float area = 0;
    for (const auto& piece : pieces) {
        EXPECT_GE(piece.size(), 3u);
        EXPECT_LE(piece.size(), 8u);
        EXPECT_TRUE(ConvexDecomposition::IsConvex(piece));
        EXPECT_GT(ConvexDecomposition::SignedArea(piece), 0);
        area += ConvexDecomposition::SignedArea(piece);
    }
    // Convex pieces could still leave gaps or overlap, which would change the summed area. A
    // clockwise outline has a negative area, hence the fabs.
    EXPECT_NEAR(area, std::fabs(ConvexDecomposition::SignedArea(c.outline)), 1e-4f);
}

// The circle is already convex but has 16 corners against a limit of 8. A cut adds two corners, so
// two pieces would need 18 and hold at most 16; three need 20 and hold up to 24.
INSTANTIATE_TEST_SUITE_P(
    Outlines, DecomposeTest,
    ::testing::Values(
        OutlineCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        OutlineCase{"ClockwiseSquareWithExtraPoints", {{0, 0}, {0, 1}, {0.5f, 1}, {1, 1}, {1, 0}, {1, 0}}, 1, 1},
        OutlineCase{"LShape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 2, 2},
        OutlineCase{"UShape", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 3, 3},
        OutlineCase{"TenPointStar", RegularPolygon(20, 2, true), 10, 12},
        OutlineCase{"SixteenSidedCircle", RegularPolygon(16, 1, false), 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct DegenerateCase {
    const char* name;
    std::vector<Vec2> outline;
    const char* reason;
};

class DegenerateTest : public ::testing::TestWithParam<DegenerateCase> {};

TEST_P(DegenerateTest, IsRefusedWithTheReason) {
    const DegenerateCase& c = GetParam();
    try {
        ConvexDecomposition::Decompose(c.outline, 8);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Collinear and repeated points are refused for having too few corners, although enough points are
// passed in. In TouchingItself the corner (1, 0) lies on the edge from (0, 0) to (2, 0), and
// touching counts as crossing.
INSTANTIATE_TEST_SUITE_P(
    Outlines, DegenerateTest,
    ::testing::Values(DegenerateCase{"TwoPoints", {{0, 0}, {1, 0}}, "at least 3"},
                      DegenerateCase{"Collinear", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, "at least 3"},
                      DegenerateCase{"RepeatedPoint", {{1, 1}, {1, 1}, {1, 1}}, "at least 3"},
                      DegenerateCase{"BowTie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, "cross"},
                      DegenerateCase{"TouchingItself", {{0, 0}, {2, 0}, {2, 2}, {1, 0}, {0, 2}}, "cross"},
                      DegenerateCase{"NotANumber", {{0, 0}, {1, kNaN}, {1, 1}}, "not a finite number"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConvexDecompositionTest, SmallerVertexLimitsGiveMorePieces) {
    auto circle = RegularPolygon(12, 1, false);
    EXPECT_EQ(ConvexDecomposition::Decompose(circle, 12).size(), 1u);
    for (const auto& piece : ConvexDecomposition::Decompose(circle, 4)) EXPECT_LE(piece.size(), 4u);
}

}  // namespace
