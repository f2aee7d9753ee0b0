/*
 * Checks that a camera on portrait screens shows the same width of world whatever the height, and
 * that its coordinate conversions agree with the pixels drawn. One offscreen display is resized
 * for each case, the camera's half height is derived from the new screen shape, and the view
 * corners are converted both ways. Two small squares are then drawn in opposite corners, and
 * pixels inside and just outside them are read back.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <memory>

#include "RenderFixture.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::Screen;
using engine::SpriteRenderer;
using engine::Vec2;
using rendertest::DataDir;

constexpr Color Background{0, 0, 0, 1};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(Camera, PortraitScreensShowTenPointEightUnitsAcross) {
    struct Case {
        int width, height;
        float halfHeight;  // the game's rule: 9.6 × (height ÷ width) ÷ (16 ÷ 9)
    };
    engine::Runtime runtime;
    auto& render = runtime.AddModule<engine::RenderModule>(engine::Display::CreateOffscreen(1080, 1920));
    auto& camera = runtime.CreateObject("Camera").AddComponent<Camera>();
    camera.backgroundColor = Background;
    camera.sceneObject().SetPosition({1, -2});
    // A tenth of a unit square in the top-left and bottom-right corners of the view.
    auto sprite = std::make_shared<engine::Sprite>(engine::Sprite{DataDir / "art" / "square.svg", 100, {0, 1}});
    auto& topLeft = runtime.CreateObject("TopLeft").AddComponent<SpriteRenderer>();
    auto& bottomRight = runtime.CreateObject("BottomRight").AddComponent<SpriteRenderer>();
    topLeft.sprite = bottomRight.sprite = sprite;

    for (const Case& c : {Case{1080, 1920, 9.6f}, Case{1080, 2340, 11.7f}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        render.display().Resize(c.width, c.height);
        // Screen has to take over the new size before aspect() is read below, or the camera would
        // be set for the previous shape.
        render.UpdateScreenFacts();
        ASSERT_EQ(Screen::width, c.width);
        ASSERT_EQ(Screen::height, c.height);
        // Here aspect() is height over width: 2340 / 1080 = 2.167 gives 9.6 * 2.167 / 1.778 =
        // 11.7. The view is then 23.4 high and 10.8 wide, as wide as at 1920.
        camera.orthographicSize = 9.6f * Screen::aspect() / (16.0f / 9.0f);
        EXPECT_NEAR(camera.orthographicSize, c.halfHeight, 1e-4f);

        EXPECT_NEAR(camera.WorldView().width, 10.8f, 1e-4f);
        EXPECT_NEAR(camera.PixelsPerUnit(), 100, 1e-3f);
        const Vec2 corner{1 - 5.4f, -2 + c.halfHeight};
        const Vec2 farCorner{1 + 5.4f, -2 - c.halfHeight};
        const Vec2 size{static_cast<float>(c.width), static_cast<float>(c.height)};
        ExpectNear(camera.WorldToScreenPoint(corner), {0, 0}, 0.05f);
        ExpectNear(camera.WorldToScreenPoint(farCorner), size, 0.05f);
        // Screen y runs down from the top, so {0, height} is the bottom-left corner, with the
        // lower world y.
        ExpectNear(camera.ScreenToWorldPoint({0, size.y}), {corner.x, farCorner.y}, 1e-4f);
        ExpectNear(camera.ScreenToWorldPoint(size / 2), {1, -2}, 1e-4f);

        topLeft.sceneObject().SetPosition(corner);
        // Set in by the square's side of 0.1, so that it ends exactly in the corner.
        bottomRight.sceneObject().SetPosition(farCorner + Vec2{-0.1f, 0.1f});
        render.DrawNow();
        const engine::Display& display = render.display();
        // At 100 pixels a unit the square covers 10 pixels, so 5 from the corner is inside it and
        // 15 is background.
        EXPECT_TRUE(rendertest::Near(display.ReadPixel(5, 5), Color::White()));
        EXPECT_TRUE(rendertest::Near(display.ReadPixel(15, 15), Background));
        EXPECT_TRUE(rendertest::Near(display.ReadPixel(c.width - 5, c.height - 5), Color::White()));
        EXPECT_TRUE(rendertest::Near(display.ReadPixel(c.width - 15, c.height - 15), Background));
    }
}

}  // namespace
