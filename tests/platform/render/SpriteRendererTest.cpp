#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "platform/core/SceneObject.h"

namespace {

using engine::Color;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;
using rendertest::TestSprite;
using rendertest::WorldFixture;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Yellow{1, 1, 0, 1};

class SpriteRendererTest : public WorldFixture {};

TEST_F(SpriteRendererTest, TintedSpriteCoversItsSizeAndNoMore) {
    // 10 art pixels at 5 per unit: 2 units, 20 screen pixels centred on (32, 32).
    auto& sprite = Spawn<SpriteRenderer>("Square");
    sprite.sprite = TestSprite("square.svg", 5);
    sprite.color = {1, 0.5f, 0, 0.5f};
    render.DrawNow();
    EXPECT_TRUE(ColorAt(32, 32, {0.5f, 0.25f, 0, 1}));  // half over the black background
    EXPECT_TRUE(ColorAt(22, 22, {0.5f, 0.25f, 0, 1}));
    for (auto [x, y] : {std::pair{21, 32}, {42, 32}, {32, 21}, {32, 42}}) EXPECT_TRUE(ColorAt(x, y, Background));
}

TEST_F(SpriteRendererTest, FlipsMirrorThePicture) {
    struct Case {
        bool flipX, flipY;
        Color topLeft;
    };
    auto& sprite = Spawn<SpriteRenderer>("Quadrants");
    sprite.sprite = TestSprite("quadrants.svg", 10);
    for (const Case& c : {Case{false, false, Red}, Case{true, false, Blue}, Case{false, true, Green},
                          Case{true, true, Yellow}}) {
        SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        sprite.flipX = c.flipX;
        sprite.flipY = c.flipY;
        render.DrawNow();
        EXPECT_TRUE(ColorAt(26, 26, c.topLeft));
    }
}

TEST_F(SpriteRendererTest, TextureOffsetScrollsThePictureWrapping) {
    // The quadrants cover x and y 22..42; the picture is sampled at its point plus the offset,
    // y counting upwards, and wraps around.
    struct Case {
        Vec2 offset;
        Color at24_26, at29_26, at40_26, at26_24, at26_29, at26_40;
    };
    auto& sprite = Spawn<SpriteRenderer>("Quadrants");
    sprite.sprite = TestSprite("quadrants.svg", 10);
    for (const Case& c : {Case{{0, 0}, Red, Red, Blue, Red, Red, Green},
                          Case{{0.25f, 0}, Red, Blue, Red, Red, Red, Green},
                          Case{{-0.75f, 0}, Red, Blue, Red, Red, Red, Green},
                          Case{{0, 0.25f}, Green, Green, Yellow, Green, Red, Green},
                          Case{{0, 1.25f}, Green, Green, Yellow, Green, Red, Green}}) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << ", " << c.offset.y);
        sprite.textureOffset = c.offset;
        render.DrawNow();
        EXPECT_TRUE(ColorAt(24, 26, c.at24_26));
        EXPECT_TRUE(ColorAt(29, 26, c.at29_26));
        EXPECT_TRUE(ColorAt(40, 26, c.at40_26));
        EXPECT_TRUE(ColorAt(26, 24, c.at26_24));
        EXPECT_TRUE(ColorAt(26, 29, c.at26_29));
        EXPECT_TRUE(ColorAt(26, 40, c.at26_40));
    }
    for (auto [x, y] : {std::pair{21, 32}, {42, 32}, {32, 21}, {32, 42}}) EXPECT_TRUE(ColorAt(x, y, Background));
}

TEST_F(SpriteRendererTest, FlipMirrorsAboutThePivot) {
    // Pivot at the left edge: flipped, the picture lies left of the object instead of right.
    auto& sprite = Spawn<SpriteRenderer>("Square");
    sprite.sprite = TestSprite("square.svg", 10, {0, 0.5f});
    render.DrawNow();
    EXPECT_TRUE(Drawn(36, 32));
    EXPECT_FALSE(Drawn(28, 32));
    sprite.flipX = true;
    render.DrawNow();
    EXPECT_FALSE(Drawn(36, 32));
    EXPECT_TRUE(Drawn(28, 32));
}

TEST_F(SpriteRendererTest, DrawnWithTheWorldMatrixOfItsObject) {
    // Parent moved right and turned a quarter counter-clockwise; the child sits 1 unit along
    // the parent's x axis (so 1 unit up) at twice the size, pivot at its bottom-left corner.
    engine::SceneObject& parent = runtime.CreateObject("Parent");
    parent.SetPosition({1, 0});
    parent.SetLocalRotation(90);
    auto& sprite = Spawn<SpriteRenderer>("Quadrants");
    sprite.sceneObject().SetParent(&parent, false);
    sprite.sceneObject().SetLocalPosition({1, 0});
    sprite.sceneObject().SetLocalScale({2, 2, 1});
    sprite.sprite = TestSprite("quadrants.svg", 20, {0, 0});
    render.DrawNow();
    // Its bottom-left corner lands at world (1, 1) and its bottom edge points up: the picture
    // covers world x -1..1, y 1..3, its bottom half on the right.
    EXPECT_TRUE(ColorAt(37, 17, Green));   // the picture's bottom-left quadrant
    EXPECT_TRUE(ColorAt(37, 7, Yellow));   // bottom-right
    EXPECT_TRUE(ColorAt(27, 17, Red));     // top-left
    EXPECT_TRUE(ColorAt(27, 7, Blue));     // top-right
    EXPECT_FALSE(Drawn(44, 17));
    EXPECT_FALSE(Drawn(37, 24));
}

TEST_F(SpriteRendererTest, SvgStaysSharpWhenDrawnLarge) {
    // Drawn 8 times its natural size: a raster scaled up would blur the red/blue border.
    auto& sprite = Spawn<SpriteRenderer>("Quadrants");
    sprite.sprite = TestSprite("quadrants.svg", 20);
    sprite.sceneObject().SetLocalScale({8, 8, 1});
    render.DrawNow();
    EXPECT_TRUE(ColorAt(31, 20, Red));
    EXPECT_TRUE(ColorAt(32, 20, Blue));
}

TEST_F(SpriteRendererTest, NothingIsDrawnWithoutASprite) {
    Spawn<SpriteRenderer>("Empty");
    render.DrawNow();
    EXPECT_EQ(DrawnInRow(32), 0);
}

}  // namespace
