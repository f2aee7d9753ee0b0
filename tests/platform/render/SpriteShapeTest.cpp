/*
 * Builds closed outlines on a SpriteShape, draws them and samples pixels to check fill, edge and
 * stretched sprite, then checks which edits of the points are refused. The world is viewed at 10
 * pixels per unit with the origin at pixel (32, 32) and y pointing up, so world (2, 2) appears at
 * (52, 12). The points form a ring: the last is a neighbour of the first, which matters both for
 * drawing and for the minimum spacing.
 */
#include "platform/render/SpriteShape.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "WorldFixture.h"
#include "platform/render/SplineError.h"

namespace {

using engine::Color;
using engine::SpriteShape;
using engine::Vec2;
using rendertest::TestSprite;
using rendertest::WorldFixture;

constexpr Color Red{1, 0, 0, 1};
constexpr Color White{1, 1, 1, 1};

// Four points with Bézier tangents that approximate a circle of the radius.
void MakeCircle(SpriteShape& shape, float radius) {
    constexpr float Kappa = 0.5523f;  // control distance of a quarter circle, in radii
    const std::vector<Vec2> points{{radius, 0}, {0, radius}, {-radius, 0}, {0, -radius}};
    for (int i = 0; i < 4; ++i) {
        shape.InsertPointAt(i, points[i]);
        // Tangents are offsets from their point, here the radius turned a quarter and shortened.
        // For radius 2 the point (2, 0) gets (0, 1.1046); the left tangent is its opposite, which
        // keeps the curve smooth through the point.
        const Vec2 along{-points[i].y * Kappa, points[i].x * Kappa};  // counter-clockwise
        shape.SetRightTangent(i, along);
        shape.SetLeftTangent(i, -along);
    }
}

// Sets no tangents, so the sides are straight. Point 0 is the bottom-left corner and the rest
// follow counter-clockwise. The shape must be empty beforehand, or these points would be inserted
// in front of existing ones.
void MakeSquare(SpriteShape& shape, float half) {
    const std::vector<Vec2> corners{{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    for (int i = 0; i < 4; ++i) shape.InsertPointAt(i, corners[i]);
}

class SpriteShapeTest : public WorldFixture {
protected:
    SpriteShape& shape = Spawn<SpriteShape>("Shape");
};

TEST_F(SpriteShapeTest, CurvedShapeIsFilledInsideItsOutlineOnly) {
    MakeCircle(shape, 2);  // 20 pixels around (32, 32)
    shape.fillColor = Red;
    // Without an edge, pixels near the outline show the fill alone.
    shape.edgeWidth = 0;
    render.DrawNow();
    // Inside the curve but outside the straight outline through the four points.
    for (auto [x, y] : {std::pair{32, 32}, {49, 32}, {32, 15}, {44, 44}, {19, 19}}) EXPECT_TRUE(ColorAt(x, y, Red));
    // Inside the square of the tangents' control points, outside the curve.
    for (auto [x, y] : {std::pair{49, 49}, {15, 15}, {49, 15}, {54, 32}}) EXPECT_TRUE(ColorAt(x, y, Background));
}

TEST_F(SpriteShapeTest, EdgeRunsAlongTheOutlineOverTheFill) {
    MakeCircle(shape, 2);
    shape.fillColor = Red;
    shape.edgeColor = White;
    shape.edgeWidth = 0.4f;  // 4 pixels, half each side of the outline
    render.DrawNow();
    for (auto [x, y] : {std::pair{32, 32}, {17, 32}, {47, 32}}) EXPECT_TRUE(ColorAt(x, y, Red));
    // The edge covers distances of 18 to 22 pixels from the centre. Pixel 51 has its middle 19.5
    // away and is white, while 47 at 15.5 is still fill and 57 at 25.5 is outside.
    for (auto [x, y] : {std::pair{11, 32}, {51, 32}, {32, 11}, {32, 51}}) EXPECT_TRUE(ColorAt(x, y, White));
    for (auto [x, y] : {std::pair{6, 32}, {57, 32}, {32, 6}, {32, 57}}) EXPECT_TRUE(ColorAt(x, y, Background));
}

// The sprite is 2 units wide at this density and the square 4, so each quadrant of the picture is
// enlarged to 20 by 20 pixels.
TEST_F(SpriteShapeTest, FillSpriteIsStretchedOverTheShape) {
    MakeSquare(shape, 2);
    shape.fillSprite = TestSprite("quadrants.svg", 10);
    shape.edgeWidth = 0;
    render.DrawNow();
    EXPECT_TRUE(ColorAt(24, 24, Red));
    EXPECT_TRUE(ColorAt(40, 24, {0, 0, 1, 1}));
    EXPECT_TRUE(ColorAt(24, 40, {0, 1, 0, 1}));
    EXPECT_TRUE(ColorAt(40, 40, {1, 1, 0, 1}));
}

TEST_F(SpriteShapeTest, MovedPointRedrawsTheNewOutline) {
    MakeSquare(shape, 1);
    shape.edgeWidth = 0;
    // Drawing once before the move matters: it shows that an outline already drawn is replaced,
    // not kept.
    render.DrawNow();
    EXPECT_FALSE(Drawn(48, 20));
    shape.SetPosition(2, {2, 2});  // the top-right corner out to (52, 12)
    render.DrawNow();
    EXPECT_TRUE(Drawn(46, 18));
    EXPECT_TRUE(Drawn(44, 30));
}

TEST_F(SpriteShapeTest, PointsCloserThanAHundredthToANeighbourAreRejected) {
    MakeSquare(shape, 1);  // points 0..3 at (-1,-1), (1,-1), (1,1), (-1,1)
    struct Case {
        const char* name;
        bool insert;
        int index;
        Vec2 position;
        bool accepted;
    };
    // Distances are measured to the two neighbours in the ring. Moving point 0 to x = 0.995 leaves
    // 0.005 to point 1 and is refused; 0.989 leaves 0.011 and passes. Point 2 is no neighbour of
    // point 0, so 0.005 from it is allowed. An insert at 4 lies between point 3 and point 0.
    const Case cases[] = {
        {"moved onto the next point", false, 0, {0.995f, -1}, false},
        {"moved onto the previous point, across the wrap", false, 0, {-1, 0.992f}, false},
        {"moved just over a hundredth away", false, 0, {0.989f, -1}, true},
        {"moved near a point that is no neighbour", false, 0, {1, 0.995f}, true},
        {"inserted onto the point it goes before", true, 1, {1.005f, -1}, false},
        {"inserted onto the point it goes after", true, 1, {-1.004f, -1}, false},
        {"inserted at the end next to the first", true, 4, {-1, -0.995f}, false},
        {"inserted well apart", true, 1, {0, -1.5f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the plain square, because an accepted change stays in the shape.
        shape.Clear();
        MakeSquare(shape, 1);
        auto change = [&] { c.insert ? shape.InsertPointAt(c.index, c.position) : shape.SetPosition(c.index, c.position); };
        if (c.accepted) {
            EXPECT_NO_THROW(change());
            continue;
        }
        EXPECT_THROW(change(), engine::SplineError);
        // A refused edit must leave the spline as it was, with no point added and point 0 unmoved.
        EXPECT_EQ(shape.pointCount(), 4);
        EXPECT_EQ(shape.GetPoint(0).position, (Vec2{-1, -1}));
    }
}

TEST_F(SpriteShapeTest, RejectionSaysWhichPointAndWhere) {
    MakeSquare(shape, 1);
    try {
        // The next point after 3 is point 0, only 0.001 away. The message names the component, its
        // object, the attempted position and the neighbour in the way.
        shape.SetPosition(3, {-1, -0.999f});
        FAIL() << "expected a SplineError";
    } catch (const engine::SplineError& e) {
        EXPECT_STREQ(e.what(),
                     "engine::SpriteShape on Shape: spline point moved to (-1.000, -0.999) is closer than 0.01 to point 0 at "
                     "(-1.000, -1.000)");
    }
}

TEST_F(SpriteShapeTest, IndexOutsideTheSplineThrows) {
    MakeSquare(shape, 1);
    EXPECT_THROW(shape.SetPosition(4, {0, 0}), std::out_of_range);
    EXPECT_THROW(shape.SetLeftTangent(-1, {0, 0}), std::out_of_range);
    // Index 4 would append to the four points and be valid, so 5 is the first bad insert position.
    // For SetPosition, 4 is already too high. The position is well apart from the others, leaving
    // the index as the sole reason to throw.
    EXPECT_THROW(shape.InsertPointAt(5, {0, 3}), std::out_of_range);
}

}  // namespace
