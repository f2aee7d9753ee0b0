/*
 * Checks how a cover built from a layer's opaque spans shrinks the bounds of something drawn
 * beneath it. One cover is built and then asked about several bounds; the answer is the part still
 * worth drawing, or nothing.
 */
#include "platform/render/OpaqueCover.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/render/LayerPicture.h"

namespace {

using engine::LayerPicture;
using engine::LayerSpan;
using engine::OpaqueCover;
using engine::Rect;

// A 128×128 target (4×4 tiles of 32) whose bottom half, and the tile at column 0 row 0, are
// covered opaque; one see-through strip on row 1 covers nothing.
OpaqueCover BottomHalfCovered() {
    LayerPicture picture;
    picture.spans = {{0, 64, 128, 32, true}, {0, 96, 128, 32, true}, {0, 0, 32, 32, true}, {0, 32, 128, 32, false}};
    OpaqueCover cover;
    // Reset gives the cover its target size before spans are added to it.
    cover.Reset(128, 128);
    cover.Add(picture);
    return cover;
}

struct VisibleCase {
    const char* name;
    Rect bounds;
    std::optional<Rect> visible;
};

TEST(OpaqueCoverTest, NarrowsBoundsByTheCoveredTilesAtTheirEdges) {
    // In the first case rows 40.5 to 110.5 start at whole pixel 40 and stop at the covered row 64,
    // leaving 24. In the third, 40.5 to 60.5 widens to 40 to 61, so 21 pixels.
    const VisibleCase cases[] = {
        {"across both halves: the covered bottom is cut", {40, 40.5f, 50, 70}, Rect{40, 40, 50, 24}},
        {"wholly inside the covered half", {10, 70, 100, 50}, std::nullopt},
        {"in the uncovered half: whole pixels around it", {40.5f, 10.2f, 20, 20}, Rect{40, 10, 21, 21}},
        {"under the see-through strip only", {0, 40, 128, 10}, Rect{0, 40, 128, 10}},
        {"a covered tile column at the left edge is cut", {0, 0, 64, 20}, Rect{32, 0, 32, 20}},
        {"wholly off the target", {200, 10, 20, 20}, std::nullopt},
    };
    const OpaqueCover cover = BottomHalfCovered();
    for (const VisibleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Rect> visible = cover.Visible(c.bounds);
        // Stops the test on a mismatch, so the expected value is not dereferenced while empty.
        ASSERT_EQ(visible.has_value(), c.visible.has_value());
        if (visible) EXPECT_EQ(*visible, *c.visible);
    }
}

}  // namespace
