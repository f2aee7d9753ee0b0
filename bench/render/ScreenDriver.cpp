/*
 * Walks a headless game from its start to the requested screen, calling the game's own actions and
 * stepping frames until each screen shows. The constructor does the whole walk, and the later
 * screens build on the earlier ones: both the level in play and the result go through the option
 * picker. Afterwards the caller alternates StepFrame and DrawFrame. The request handlers are
 * shared by the whole program and capture this object, so the destructor has to clear them.
 */
#include "ScreenDriver.h"

#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "game/flow/ChangeSceneEffect.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlay.h"
#include "game/flow/GameStartup.h"
#include "game/flow/Level.h"
#include "game/flow/LevelOption.h"
#include "game/flow/ScreenRequests.h"
#include "game/screens/CompleteUI.h"
#include "platform/render/RenderModule.h"

namespace fs = std::filesystem;
using namespace engine;

namespace renderbench {

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kSettleFrames = 80;    // the slowest appear animation is over
constexpr int kWaitFrames = 3000;    // a screen that takes longer never comes

bool Shown(const Ref<SceneObject>& object) { return object && object->activeInHierarchy(); }

// A missing manager, effect or image counts as idle, so waiting does not depend on a fade
// existing. Otherwise the fade is over once the image's own object is switched off.
bool FadeIdle() {
    GameManager* manager = GameManager::instance();
    if (!manager || !manager->changeSceneEffect || !manager->changeSceneEffect->image) return true;
    return !manager->changeSceneEffect->image->sceneObject().activeSelf();
}

GamePlay& Play() {
    GamePlay* play = GamePlay::instance();
    if (!play) throw std::runtime_error("the play scene is not running");
    return *play;
}

// The process id keeps runs at the same time apart. Anything left by an earlier process with the
// same id is removed, so no old progress changes which screens appear.
fs::path FreshDataDir() {
    const fs::path dir = fs::temp_directory_path() / ("pullpour-bench-render-" + std::to_string(getpid()));
    std::error_code error;
    fs::remove_all(dir, error);
    return dir;
}

}  // namespace

CommandLine ScreenDriver::Options(const fs::path& dataDir) {
    CommandLine options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.seed = 7;
    return options;
}

// The members depend on their declaration order in the header: app_ is built from dataDir_, and
// services_ from app_.files().
ScreenDriver::ScreenDriver(Screen screen)
    : dataDir_(FreshDataDir()), app_(Options(dataDir_)), services_(app_.files(), std::nullopt) {
    ScreenRequests::SetHandlers([this](int width, int height, bool fullScreen) { app_.RequestResolution(width, height, fullScreen); },
                                [this](int framesPerSecond) { app_.RequestFrameRate(framesPerSecond); });
    app_.RequestResolution(kWidth, kHeight, false);
    StartGame(app_.runtime(), app_.files());
    WaitFor("the home screen", [] { return Shown(Play().homeUI); });
    if (screen != Screen::Home) {
        Play().PressPlay();
        WaitFor("the option picker", [] { return Shown(Play().levelOptionsUI); });
    }
    if (screen == Screen::InPlay) {
        // Lets the picker finish appearing before an option is clicked.
        for (int i = 0; i < kSettleFrames; ++i) StepFrame();
        Play().playingData.level->playOptions.at(1)->Click();
        WaitFor("the in-level controls", [] { return Shown(Play().ingameplayUI); });
    }
    if (screen == Screen::Result) {
        // Ends the level straight from the picker, without an option having been clicked.
        Play().LevelBack(true);
        WaitFor("the result screen", [] { return Play().completedUI && Shown(Ref<SceneObject>(Play().completedUI->sceneObject())); });
    }
    // Drawn every frame from here on, as a window draws: what a screen keeps between frames is
    // in place before the timed frames start, as it is for a player looking at it.
    for (int i = 0; i < kSettleFrames; ++i) {
        StepFrame();
        DrawFrame();
    }
}

// The game stops first, while app_ is still alive, since members are destroyed only after this
// body. The folder goes last, and the error code keeps a failed removal from throwing out of the
// destructor.
ScreenDriver::~ScreenDriver() {
    StopGame();
    ScreenRequests::SetHandlers({}, {});
    std::error_code error;
    fs::remove_all(dataDir_, error);
}

void ScreenDriver::StepFrame() { app_.runtime().Step(); }

void ScreenDriver::DrawFrame() { RenderModule::Current()->DrawNow(); }

// Tests before stepping, so a screen already there costs no frame. The ready check runs only once
// GamePlay exists, which is why the callers' checks can use Play() without it throwing. After 3000
// steps without success it throws, naming the screen.
void ScreenDriver::WaitFor(const std::string& what, const std::function<bool()>& ready) {
    for (int frame = 0; frame < kWaitFrames; ++frame) {
        if (GamePlay::instance() && FadeIdle() && ready()) return;
        StepFrame();
    }
    throw std::runtime_error(what + " never showed");
}

}  // namespace renderbench
