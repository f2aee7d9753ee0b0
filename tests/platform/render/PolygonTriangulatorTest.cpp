/*
 * Checks triangulation of simple outlines by area instead of by an expected list of triangles, so
 * any valid split passes. The parameterised test feeds named outlines to the triangulator and sums
 * the triangles it gets back as index triples into the outline. Two further tests cover input
 * without area and an outline that crosses itself.
 */
#include "platform/render/PolygonTriangulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::Vec2;

// Shoelace sum: positive for a counterclockwise outline with y up, negative for a clockwise one. A
// 10 by 10 square sums to 200 and gives 100; an empty outline skips the loop and gives 0.
double SignedArea(const std::vector<Vec2>& outline) {
    double area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
        area += double(p.x) * q.y - double(q.x) * p.y;
    }
    return area / 2;
}

// Half the cross product of two sides, with the same sign rule as above: (0, 0), (10, 0), (0, 10)
// gives 50.
double TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return ((double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x)) / 2;
}

struct OutlineCase {
    const char* name;
    std::vector<Vec2> outline;
};

class PolygonTriangulatorTest : public ::testing::TestWithParam<OutlineCase> {};

// Triangles of one orientation whose areas add up to the outline's cover it without overlap.
TEST_P(PolygonTriangulatorTest, TrianglesTileTheOutlineExactly) {
    const std::vector<Vec2>& outline = GetParam().outline;
    engine::PolygonTriangulator triangulator;
    const std::vector<int>& indices = triangulator.Triangulate(outline);
    // The loop below reads three indices at a time, so an incomplete triple has to end the test
    // here.
    ASSERT_EQ(indices.size() % 3, 0u);
    ASSERT_FALSE(indices.empty());
    // The sign is dropped because a reversed outline has a negative area, while its triangles must
    // still come out positive.
    const double outlineArea = std::abs(SignedArea(outline));
    double total = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const double area = TriangleArea(outline[indices[i]], outline[indices[i + 1]], outline[indices[i + 2]]);
        EXPECT_GT(area, 0) << "triangle " << i / 3 << " is clockwise or flat";
        total += area;
    }
    EXPECT_NEAR(total, outlineArea, 1e-6 * outlineArea);
}

std::vector<Vec2> Comb() {
    // A bar with five teeth standing on it: many reflex corners between them.
    std::vector<Vec2> outline{{0, 0}, {100, 0}, {100, 20}};
    // Teeth go from right to left to keep the outline counterclockwise. The last one needs no foot
    // point, as its left side runs straight down to the start. The area is 2000 for the bar plus 5
    // × 320 for the teeth, 3600.
    for (int tooth = 4; tooth >= 0; --tooth) {
        const float x = 20.0f * static_cast<float>(tooth);
        outline.insert(outline.end(), {{x + 8, 20}, {x + 8, 60}, {x, 60}});
        if (tooth > 0) outline.push_back({x, 20});
    }
    return outline;
}

std::vector<Vec2> Reversed(std::vector<Vec2> outline) {
    std::reverse(outline.begin(), outline.end());
    return outline;
}

// Its one reflex corner is at (2, 2).
const std::vector<Vec2> L{{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};

// Points along straight edges and repeated points form flat corners; a triangle made from one
// would have no area and fail the test.
INSTANTIATE_TEST_SUITE_P(
    Outlines, PolygonTriangulatorTest,
    ::testing::Values(OutlineCase{"Square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
                      OutlineCase{"Triangle", {{0, 0}, {10, 0}, {0, 10}}},
                      OutlineCase{"ConcaveL", L},
                      OutlineCase{"ConcaveLReversed", Reversed(L)},
                      OutlineCase{"Comb", Comb()},
                      OutlineCase{"CollinearPointsOnEdges", {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {0, 10}, {0, 5}}},
                      OutlineCase{"RepeatedPointsAndClosingPoint",
                                  {{0, 0}, {0, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}, {0, 0}}},
                      OutlineCase{"Star", {{0, -10}, {3, -3}, {10, -3}, {4, 2}, {6, 10}, {0, 5}, {-6, 10}, {-4, 2},
                                           {-10, -3}, {-3, -3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// From no points at all to three equal ones, the answer has to be an empty list, not flat
// triangles.
TEST(PolygonTriangulator, OutlinesWithoutAreaGiveNoTriangles) {
    engine::PolygonTriangulator triangulator;
    const std::vector<std::vector<Vec2>> flat{{}, {{1, 1}}, {{0, 0}, {5, 5}}, {{0, 0}, {5, 0}, {10, 0}},
                                              {{3, 3}, {3, 3}, {3, 3}}};
    for (const auto& outline : flat) EXPECT_TRUE(triangulator.Triangulate(outline).empty()) << outline.size();
}

TEST(PolygonTriangulator, SelfCrossingOutlineStillFinishes) {
    engine::PolygonTriangulator triangulator;
    const std::vector<Vec2> bowtie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    // Four corners allow at most two triangles, six indices; which ones is left open.
    EXPECT_LE(triangulator.Triangulate(bowtie).size(), 6u);
}

}  // namespace
