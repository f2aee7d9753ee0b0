/*
 * Draws a line component through the world fixture's camera and counts the pixels it leaves. The
 * expected numbers follow from 10 pixels to a world unit, with the world origin at pixel (32, 32)
 * and y pointing up. Each test changes the line's fields, calls DrawNow and then probes the
 * target, so a change shows only after another draw.
 */
#include "platform/render/LineRenderer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "WorldFixture.h"
#include "platform/core/SceneObject.h"

namespace {

using engine::LineRenderer;
using engine::Vec3;
using rendertest::WorldFixture;

class LineRendererTest : public WorldFixture {
protected:
    LineRenderer& line = Spawn<LineRenderer>("Line");

    // Runs from x = -2 to 2 at height 0, which is pixel columns 12 to 52 around row 32.
    void Horizontal(float width) {
        line.SetPositions({Vec3{-2, 0}, Vec3{2, 0}});
        line.startWidth = line.endWidth = width;
    }
};

TEST_F(LineRendererTest, WorldWidthBecomesPixelsThroughTheCamera) {
    struct Case {
        float width;
        int pixels;
    };
    for (const Case& c : {Case{0.2f, 2}, Case{0.6f, 6}, Case{1.2f, 12}}) {
        SCOPED_TRACE(c.width);
        Horizontal(c.width);
        render.DrawNow();
        EXPECT_EQ(DrawnInColumn(32), c.pixels);
        EXPECT_EQ(DrawnInRow(32), 40);  // 4 units long
    }
}

TEST_F(LineRendererTest, WidthRunsFromStartToEnd) {
    Horizontal(0.4f);
    line.endWidth = 2;
    render.DrawNow();
    EXPECT_NEAR(DrawnInColumn(13), 4, 1);
    EXPECT_NEAR(DrawnInColumn(51), 20, 1);
    // Halfway along, the width is the mean of both ends: (4 + 20) / 2 = 12 pixels.
    EXPECT_NEAR(DrawnInColumn(32), 12, 1);
}

TEST_F(LineRendererTest, LocalPointsFollowTheObjectAndWorldPointsDoNot) {
    line.sceneObject().SetPosition({1, 1});
    line.SetPositions({Vec3{-1, 0}, Vec3{1, 0}});
    line.startWidth = line.endWidth = 0.4f;
    render.DrawNow();
    // As world points the line spans columns 22 to 42 on row 32, whatever the object's position.
    EXPECT_TRUE(Drawn(24, 32));
    EXPECT_FALSE(Drawn(24, 22));
    line.useWorldSpace = false;
    render.DrawNow();
    EXPECT_FALSE(Drawn(24, 32));
    // As local points it shifts by (1, 1) to columns 32 to 52 on row 22.
    EXPECT_TRUE(Drawn(34, 22));
    EXPECT_TRUE(Drawn(50, 22));
}

TEST_F(LineRendererTest, DisabledLineIsNotDrawn) {
    Horizontal(0.5f);
    line.SetEnabled(false);
    render.DrawNow();
    EXPECT_EQ(DrawnInColumn(32), 0);
    line.SetEnabled(true);
    render.DrawNow();
    EXPECT_EQ(DrawnInColumn(32), 5);
}

TEST_F(LineRendererTest, PositionsAreCountedAndCheckedByIndex) {
    line.SetPositionCount(3);
    line.SetPosition(2, {1, 2, 0});
    EXPECT_EQ(line.positionCount(), 3);
    EXPECT_EQ(line.GetPosition(2), (Vec3{1, 2, 0}));
    // Points added by growing the count start at zero.
    EXPECT_EQ(line.GetPosition(0), (Vec3{0, 0, 0}));
    EXPECT_THROW(line.SetPosition(3, {}), std::out_of_range);
    EXPECT_THROW(line.GetPosition(-1), std::out_of_range);
    EXPECT_THROW(line.SetPositionCount(-1), std::out_of_range);
    line.SetPositionCount(1);
    EXPECT_EQ(line.positionCount(), 1);
}

}  // namespace
