/*
 * Exercises an engine display end to end: it is created offscreen or as a window, drawn to through
 * a renderer, then read back pixel by pixel or saved as a PNG. The fixture tests share one 64 by
 * 64 offscreen display and the renderer bound to it, so a resize or a screenshot acts on what that
 * renderer drew. Expected colours come from plain fills or from a picture whose left half is red.
 */
#include "platform/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "RenderFixture.h"
#include "TempDir.h"
#include "platform/render/RenderError.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextureCache.h"

namespace {

using engine::Color;
using engine::Display;
using engine::Rect;
using rendertest::RenderFixture;

constexpr Color Red{1, 0, 0, 1};
// The channels are whole byte steps, 51, 102, 153 and 204 of 255, and all differ, so a swapped
// channel would show.
constexpr Color Half{0.2f, 0.4f, 0.6f, 0.8f};

TEST(Display, OffscreenHasTheAskedPixelSize) {
    auto display = Display::CreateOffscreen(120, 80);
    EXPECT_FALSE(display->IsWindowed());
    EXPECT_EQ(display->PixelWidth(), 120);
    EXPECT_EQ(display->PixelHeight(), 80);
    EXPECT_EQ(display->WindowWidth(), 120);
    EXPECT_EQ(display->RendererName(), "software");
}

TEST(Display, WindowOpensAtPortraitSizeAndDraws) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // The null check comes first because building a std::string from a null pointer is undefined.
    const bool dummy = driver && std::string(driver) == "dummy";
    if (!dummy && !Display::DisplayAvailable()) GTEST_SKIP() << "no video driver to open a window with";
    auto display = Display::OpenWindow();
    ASSERT_TRUE(display->IsWindowed());
    if (dummy) {
        EXPECT_EQ(display->RendererName(), "software") << "the dummy driver has no GPU renderer";
    }
    EXPECT_EQ(display->WindowWidth(), 540);
    EXPECT_EQ(display->WindowHeight(), 960);
    // On a high-density screen a window can have more pixels than window units, hence at least 540
    // and not exactly.
    EXPECT_GE(display->PixelWidth(), 540);
    engine::Renderer2D renderer(*display);
    renderer.Clear(Color{0, 0, 0, 1});
    renderer.FillRect(Rect{100, 100, 50, 50}, Red);
    // Read before Present, as SDL does not promise the back buffer's contents after presenting.
    EXPECT_TRUE(rendertest::Near(display->ReadPixel(125, 125), Red));
    display->Present();
}

class ResizeTest : public RenderFixture {};

TEST_F(ResizeTest, ResizedTargetKeepsTexturesAndReportsItsSize) {
    engine::TextureCache textures(*display);
    // This reference is held across both resizes; drawing through it again shows that the texture
    // outlives them.
    const engine::Texture& halves = textures.Get(rendertest::DataDir / "halves.svg");
    display->Resize(100, 50);
    EXPECT_EQ(display->PixelWidth(), 100);
    EXPECT_EQ(display->PixelHeight(), 50);
    renderer.Clear(Color{0, 0, 0, 1});
    renderer.DrawTexture(halves, Rect{70, 30, 20, 10});
    // Column 74 lies outside the first 64 pixel width, so it can only be red if drawing reaches
    // the widened target.
    EXPECT_TRUE(ColorAt(74, 35, Red));
    EXPECT_TRUE(ColorAt(99, 49, Color(0, 0, 0, 1)));
    display->Resize(64, 64);
    renderer.DrawTexture(halves, Rect{0, 0, 20, 10});
    EXPECT_TRUE(ColorAt(4, 4, Red));
}

class ScreenshotTest : public RenderFixture {};

TEST_F(ScreenshotTest, PngLoadsBackWithTheSamePixels) {
    renderer.Clear(Half);
    renderer.FillRect(Rect{0, 0, 32, 32}, Red);
    // Half-transparent green over the cleared colour puts a blended result into the picture as
    // well.
    renderer.FillRect(Rect{32, 32, 32, 32}, Color{0, 1, 0, 0.5f});
    testsupport::TempDir dir;
    const auto file = dir.path() / "frame.png";
    display->Screenshot(file);

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any platform, which the
    // indexing below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(rgba->w, 64);
    ASSERT_EQ(rgba->h, 64);
    for (auto [x, y] : {std::pair{5, 5}, {40, 10}, {50, 50}, {63, 0}}) {
        // Rows are stepped by pitch, not by width times 4, because SDL may pad them.
        const auto* pixel = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        const Color expected = At(x, y);
        // Tolerance 0: PNG is lossless, so nothing may shift even by one step.
        EXPECT_TRUE(rendertest::Near(Color(pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f),
                                     expected, 0))
            << x << ", " << y;
    }
    SDL_FreeSurface(rgba);
}

TEST_F(ScreenshotTest, UnwritablePathIsNamedInTheError) {
    testsupport::TempDir dir;
    const auto file = dir.path() / "no-such-folder" / "frame.png";
    // Caught by hand because EXPECT_THROW alone would not look at the message.
    try {
        display->Screenshot(file);
        FAIL() << "expected a RenderError";
    } catch (const engine::RenderError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}

}  // namespace
