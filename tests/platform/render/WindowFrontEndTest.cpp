/*
 * Runs the window front end without a window, against an offscreen display, and checks what it
 * sets up and when it draws. Creating one sets the global screen size and adds a render module to
 * the runtime; a construction that fails must leave no module behind. Frames are then driven by
 * the runtime or drawn on demand, and pixels are read from the module's display.
 */
#include "platform/render/WindowFrontEnd.h"

#include <gtest/gtest.h>

#include <fstream>

#include "RenderFixture.h"
#include "TempDir.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderError.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using engine::Color;
using engine::FrontEndSettings;
using engine::WindowFrontEnd;

TEST(WindowFrontEnd, HeadlessDrawsOnAPortraitTargetOnlyForScreenshots) {
    engine::Runtime runtime;
    WindowFrontEnd frontEnd(runtime, false);
    EXPECT_FALSE(frontEnd.windowed());
    EXPECT_EQ(engine::Screen::width, 1080);
    EXPECT_EQ(engine::Screen::height, 1920);
    EXPECT_EQ(runtime.FindModule<engine::RenderModule>(), &frontEnd.render());

    auto& camera = runtime.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.backgroundColor = {0, 1, 0, 1};
    runtime.Step();
    frontEnd.EndFrame();
    const engine::Display& display = frontEnd.render().display();
    // The camera's background has alpha 1, so alpha 0 shows that neither Step nor EndFrame drew
    // it.
    EXPECT_EQ(display.ReadPixel(0, 0).a, 0) << "nothing drawn without a screenshot";

    testsupport::TempDir dir;
    // The request is met by the next Step, which has to write the file and leave the drawn frame
    // on the display.
    frontEnd.render().RequestScreenshot(dir.path() / "frame.png");
    runtime.Step();
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "frame.png"));
    EXPECT_TRUE(rendertest::Near(display.ReadPixel(0, 0), camera.backgroundColor));
}

TEST(WindowFrontEnd, OffscreenSizeAndSortingLayersComeFromTheSettings) {
    testsupport::TempDir dir;
    FrontEndSettings settings;
    settings.offscreenWidth = 90;
    settings.offscreenHeight = 160;
    settings.sortingLayers = dir.path() / "layers.json";
    std::ofstream(settings.sortingLayers) << "[\"Default\", \"Top\"]";
    engine::Runtime runtime;
    WindowFrontEnd frontEnd(runtime, false, settings);
    EXPECT_EQ(engine::Screen::width, 90);
    EXPECT_EQ(engine::Screen::height, 160);
    // Layers are numbered from 0 by their place in the file, which gives 1 for Top, the second.
    EXPECT_EQ(frontEnd.render().SortingLayerIndex("Top"), 1);
}

TEST(WindowFrontEnd, UnreadableSortingLayersLeaveTheRuntimeWithoutIt) {
    FrontEndSettings settings;
    settings.sortingLayers = "/nonexistent/sorting_layers.json";
    engine::Runtime runtime;
    EXPECT_THROW(WindowFrontEnd(runtime, false, settings), engine::RenderError);
    // The runtime lives on after the failed construction, so it must not still offer a module from
    // it.
    EXPECT_EQ(runtime.FindModule<engine::RenderModule>(), nullptr);
}

TEST(WindowFrontEnd, ShakenViewMovesTheWorldForItsLengthOnly) {
    engine::Runtime runtime;
    FrontEndSettings settings;
    settings.offscreenWidth = settings.offscreenHeight = 64;
    WindowFrontEnd frontEnd(runtime, false, settings);
    auto& camera = runtime.CreateObject("Camera").AddComponent<engine::Camera>();
    // This is half the view's height in units: 64 / (2 * 0.32) = 100 pixels per unit.
    camera.orthographicSize = 0.32f;  // 100 pixels per unit, where a shake moves 5 pixels
    camera.backgroundColor = {0, 0, 0, 1};
    auto& square = runtime.CreateObject("Square").AddComponent<engine::SpriteRenderer>();
    square.sprite = std::make_shared<engine::Sprite>(
        engine::Sprite{rendertest::DataDir / "art" / "square.svg", 100, {0.5f, 0.5f}});  // pixels 27..36
    engine::RenderModule& render = frontEnd.render();
    // Draws at once and tells whether the square's outermost columns are white. A shift of 5
    // pixels to either side uncovers one of them, so the shake is noticed without knowing whether
    // it goes left or right.
    auto edges = [&] {
        render.DrawNow();
        const engine::Display& d = render.display();
        return std::pair{rendertest::Near(d.ReadPixel(27, 32), Color::White()),
                         rendertest::Near(d.ReadPixel(36, 32), Color::White())};
    };
    EXPECT_EQ(edges(), (std::pair{true, true}));
    render.ShakeView(0.1f);
    runtime.Step();
    EXPECT_NE(edges(), (std::pair{true, true}));
    // Together with the Step above, these frames have to outlast the 0.1 shake, after which the
    // square must be back in its place.
    runtime.RunFrames(8);
    EXPECT_EQ(edges(), (std::pair{true, true}));
}

}  // namespace
