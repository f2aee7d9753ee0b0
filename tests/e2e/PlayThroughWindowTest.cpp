// The windowed game played as a person plays it: real X pointer events on a real window, at the
// default size and resized so the picture is letterboxed. From a fresh data folder it accepts
// the consent dialog, presses Play, collapses the expanded banner over the option picker, picks
// level 1's first option, drags the key into the lock, presses Next and closes the interstitial
// that follows.
#include <gtest/gtest.h>

#include <optional>

#include "ChildProcess.h"
#include "Command.h"
#include "GameSession.h"
#include "Targets.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

struct WindowCase {
    const char* name;
    std::optional<Size> resizeTo;  // none: the window the game opens, 540x960
    bool keepsScreenshots;         // the screens a reviewer looks at, from one size only
};

void PrintTo(const WindowCase& windowCase, std::ostream* out) { *out << windowCase.name; }

const WindowCase kWindowCases[] = {
    {"Default540x960", std::nullopt, true},
    {"Letterboxed700x1000", Size{700, 1000}, false},
};

class PlayThroughWindow : public testing::TestWithParam<WindowCase> {
protected:
    void Keep(GameSession& game, const char* file) const {
        if (GetParam().keepsScreenshots) game.KeepScreenshot(fs::path(PP_E2E_OUTPUT) / file);
    }
};

TEST_P(PlayThroughWindow, FirstLevelCompletesWithRealPresses) {
    using namespace targets;
    GameSession game({.game = PP_E2E_GAME,
                      .flags = {"--seed", "7", "--ads", "load=0.3", "--remote-config", PP_E2E_REMOTE_CONFIG},
                      .failureFolder = fs::path(PP_E2E_OUTPUT) / GetParam().name});

    // A window already resized when the game picks its resolution gets a picture of its own
    // shape; resized after that, it letterboxes the 1080x1920 picture.
    game.AwaitLog("the start-up scene's resolution", "rendering at 1080x1920");
    if (GetParam().resizeTo) game.ResizeWindow(*GetParam().resizeTo);

    game.AwaitScreen("the consent dialog", {kAccept.shown});
    Keep(game, "window_consent.png");
    game.Click(kAccept);
    game.AwaitLog("the consent answer", "consent form accepted");

    game.AwaitLog("the home screen", "home screen shown");
    game.AwaitScreen("the home screen with the expanded banner", {kPlay.shown, kCollapse.shown});
    Keep(game, "window_home.png");
    game.Click(kPlay);

    // Every Play asks for a new collapsible banner, which opens expanded over the option picker.
    game.AwaitScreen("the option picker with the expanded banner", {kOption0.shown, kCollapse.shown});
    Keep(game, "window_options.png");
    game.SkipLog();
    game.Click(kCollapse);
    game.AwaitLog("the banner's collapse", "Banner view full screen content closed.");
    game.AwaitScreen("level 1's option picker with the banner collapsed", {kOption0.shown, kBannerStrip});
    Keep(game, "window_level_collapsed.png");
    game.Click(kOption0);

    game.AwaitScreen("level 1 in play with the banner", {kKey.shown, kBannerStrip});
    Keep(game, "window_level_banner.png");

    game.Press(kKey.pressAt);
    game.DragTo(kKey.pressAt, kLock);
    game.AwaitLog("the key in the lock", "analytics event level_completed_000");
    game.Release();

    game.AwaitScreen("the result screen", {kNext.shown});
    EXPECT_EQ(RunChecked({PP_E2E_TOOL, "save", "show", (game.dataDir() / "UserData.vp").string()}, EnvironmentWith({}, {})),
              "currentLevelId=1 currentLevelBonusId=0\n");
    game.SkipLog();
    game.Click(kNext);

    game.AwaitLog("the interstitial after level 1", "interstitial displayed");
    game.Click(kAdvertClose);
    game.AwaitLog("level 2 after the interstitial closed", "analytics event level_opened_001");
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, PlayThroughWindow, testing::ValuesIn(kWindowCases),
                         [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
