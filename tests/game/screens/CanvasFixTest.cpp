/*
 * Checks which side the canvas scaler follows on three screen shapes. Each pass sets the static
 * screen size, builds a game manager and then a canvas with the fix on it, runs one frame and
 * reads the match value.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveLoadSystem.h"
#include "game/screens/CanvasFix.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Screen.h"
#include "platform/store/Files.h"
#include "platform/ui/CanvasScaler.h"

namespace {

using namespace engine;

TEST(CanvasFixTest, MatchesTheHeightOnlyOnScreensWiderThanTheArt) {
    struct Case {
        int width, height;
        float match;
    };
    testsupport::TempDir dir;
    Files files{dir.path() / "data"};
    SaveLoadSystem::SetDataFolder(&files);
    Runtime runtime;
    // Width over height is 0.5625 for the first, the art's own shape, and 0.45 for the second, so
    // both match the width; 1200 by 1600 gives 0.75 and matches the height.
    for (const Case c : {Case{1080, 1920, 0}, Case{1080, 2400, 0}, Case{1200, 1600, 1}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Screen::width = c.width;
        Screen::height = c.height;
        LogCapture quiet;
        SceneObject& manager = runtime.CreateObject("GameManager");
        manager.AddComponent<GameManager>();
        SceneObject& canvas = runtime.CreateObject("Canvas");
        CanvasScaler& scaler = canvas.AddComponent<CanvasScaler>();
        // Starts halfway, so neither expected value can pass without being written.
        scaler.matchWidthOrHeight = 0.5f;
        canvas.AddComponent<CanvasFix>();
        runtime.Step();
        EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, c.match);
        runtime.Destroy(canvas);
        runtime.Destroy(manager);
        runtime.Step();
    }
    // The screen size and data folder are static and would otherwise carry over into later tests.
    Screen::width = 1080;
    Screen::height = 1920;
    SaveLoadSystem::SetDataFolder(nullptr);
}

}  // namespace
