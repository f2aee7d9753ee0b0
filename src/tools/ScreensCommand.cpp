/*
 * Drives the real game headless and saves a picture of each screen it reaches. RunScreensCommand
 * makes the output folder and, for each phone size, builds a ScreenTour over an emptied data
 * folder. The tour starts the game, and Run walks the screens in a fixed order, where steps rely
 * on the state left by the ones before. Presses go through the LevelBot, WaitFor steps frames
 * until the expected screen is up, and Shoot settles and saves. A failure is thrown up to
 * RunScreensCommand, which ends with code 1.
 */
#include "tools/ScreensCommand.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "game/flow/ChangeSceneEffect.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlay.h"
#include "game/flow/GameStartup.h"
#include "game/flow/Level.h"
#include "tools/LevelBot.h"
#include "game/flow/LevelOption.h"
#include "game/flow/ScreenRequests.h"
#include "platform/app/Application.h"
#include "platform/input/InputModule.h"
#include "platform/render/RenderModule.h"
#include "platform/sdk/SimulatedServices.h"
#include "game/screens/ChooseItemUI.h"
#include "game/screens/CompleteUI.h"
#include "game/screens/LevelBonusUI.h"
#include "game/screens/LevelsUI.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

struct PhoneSize {
    int width;
    int height;
};

// Height over width is about 1.78 for the first and 2.17 for the second, so layouts are shot on a
// shorter and a taller portrait screen.
constexpr PhoneSize kSizes[] = {{1080, 1920}, {1080, 2340}};
constexpr int kSettleFrames = 80;    // the slowest appear animation is over
constexpr int kConfettiFrames = 50;  // the confetti is up in the air, the card in place
// Counted in stepped frames, afresh by each WaitFor call.
constexpr int kWaitFrames = 3000;    // a screen that takes longer never comes

/// One run of the game at one size, shooting each screen as it comes. A button that something
/// covers at its centre (another panel, an advert) stops the tour with its path.
class ScreenTour {
public:
    ScreenTour(PhoneSize size, fs::path outDir, fs::path dataDir, std::ostream& out)
        : size_(size), outDir_(std::move(outDir)), out_(out), app_(Options(std::move(dataDir))), services_(app_.files(), std::nullopt) {
        // The handlers go in before StartGame, so requests made while the game starts already
        // reach this application. They capture this, which is why the destructor has to take them
        // away.
        ScreenRequests::SetHandlers([this](int width, int height, bool fullScreen) { app_.RequestResolution(width, height, fullScreen); },
                                    [this](int framesPerSecond) { app_.RequestFrameRate(framesPerSecond); });
        app_.RequestResolution(size.width, size.height, false);
        auto bot = std::make_unique<LevelBot>();
        // The raw pointer is taken before the move, as the input module owns the bot from then on.
        bot_ = bot.get();
        app_.runtime().FindModule<InputModule>()->AddSource(std::move(bot));
        StartGame(app_.runtime(), app_.files());
    }

    // Runs before the members are destroyed, also when Run throws, so the game stops while app_
    // and services_ still exist.
    ~ScreenTour() {
        StopGame();
        ScreenRequests::SetHandlers({}, {});
    }

    void Run() {
        WaitFor("the home screen", [] { return Shown(Play().homeUI); });
        Shoot("home");
        Tap(*Play().homeUI, "Settings Button");
        Tap(*Play().homeUI, "Settings/Card/Setting Switches/Vibration");  // one switch off, to show both looks
        Shoot("settings");
        Tap(*Play().homeUI, "Settings/Card/Done Button");
        // The panel has to be gone before the next press, or it could cover the button and
        // PressAndSettle would throw.
        WaitFor("the settings panel to close", [] { return !Shown(Ref<SceneObject>(Play().homeUI->FindChild("Settings"))); });
        Tap(*Play().homeUI, "Levels Button");
        Shoot("levels");
        Tap(Play().levelsUI->sceneObject(), "Close Button");
        Tap(*Play().homeUI, "Play Button");
        WaitFor("the option picker", [] { return Shown(Play().levelOptionsUI); });
        Shoot("options");
        // The second option is used; at() throws when the level has fewer than two, which ends the
        // command with code 1.
        LevelOption& option = *Play().playingData.level->playOptions.at(1);
        PressAndSettle(option.zoomPoint ? *option.zoomPoint : option.sceneObject());
        WaitFor("the in-level controls", [] { return Shown(Play().ingameplayUI); });
        Shoot("ingame");
        Tap(*Play().ingameplayUI, "Pause Button");
        Shoot("pause");
        Tap(*Play().ingameplayUI, "Pause/Card/Resume Button");
        WaitFor("the pause panel to close", [] { return !Shown(Play().pauseUI); });
        Play().noAdsUI->SetActive(true);  // as a hint asked for with no video ready
        Shoot("no_ads");
        Tap(*Play().noAdsUI, "Card/OK Button");
        WaitFor("the no-adverts notice to close", [] { return !Shown(Play().noAdsUI); });
        Play().completedObj->SetActive(true);
        Shoot("completed");
        Play().LevelBack(true);
        WaitFor("the result screen", [] { return Play().completedUI && Shown(Ref<SceneObject>(Play().completedUI->sceneObject())); });
        Shoot("result", kConfettiFrames);
        Play().completedUI->Close();
        // Reads the start sprites from the level being played, so it has to come before
        // ClearLevel.
        Play().chooseItemUI->SetData(Play().playingData.level->GetStartSprites());
        Shoot("choose_item");
        Play().chooseItemUI->Close();
        Play().ClearLevel();
        Play().ClosePlayUIs();
        Play().levelBonusUI->sceneObject().SetActive(true);
        Shoot("bonus_offer");
        Play().levelBonusUI->sceneObject().SetActive(false);
        Play().ShowPrepareUpdateUI();
        WaitFor("the prepare-update panel", [] { return Shown(Play().prepareUpdateUI); });
        Shoot("prepare_update");
        Tap(*Play().prepareUpdateUI, "Card/OK Button");
        WaitFor("the prepare-update panel to close", [] { return !Shown(Play().prepareUpdateUI); });
    }

private:
    static CommandLine Options(fs::path dataDir) {
        CommandLine options;
        options.headless = true;
        options.dataDir = dataDir.string();
        // The same seed for both sizes and for every run, so random draws based on it do not make
        // the pictures differ.
        options.seed = 7;
        return options;
    }

    // Looks the scene up on each call instead of keeping a pointer, and turns a missing one into
    // an exception with a readable reason.
    static GamePlay& Play() {
        GamePlay* play = GamePlay::instance();
        if (!play) throw std::runtime_error("the play scene is not running");
        return *play;
    }

    // An object that is switched on under a switched-off parent counts as not shown, and so does
    // an empty reference.
    static bool Shown(const Ref<SceneObject>& object) { return object && object->activeInHierarchy(); }

    // A missing manager, effect or image counts as no fade, so WaitFor is not held up by it.
    // Otherwise the fade lasts as long as its image object is switched on.
    static bool FadeIdle() {
        GameManager* manager = GameManager::instance();
        if (!manager || !manager->changeSceneEffect || !manager->changeSceneEffect->image) return true;
        return !manager->changeSceneEffect->image->sceneObject().activeSelf();
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) app_.runtime().Step();
    }

    /// Steps until `ready` holds with no fade running and the pointer idle.
    void WaitFor(const std::string& what, const std::function<bool()>& ready) {
        for (int frame = 0; frame < kWaitFrames; ++frame) {
            // Tested before the step, so a screen that is already up costs no frame. The instance
            // check has to come first: the conditions call Play(), which would throw while the
            // play scene is not there yet.
            if (GamePlay::instance() && FadeIdle() && bot_->finished() && ready()) return;
            app_.runtime().Step();
        }
        throw std::runtime_error(what + " never showed at " + SizeName());
    }

    /// Presses once the screen is at rest, as a player would, and waits for the release.
    void PressAndSettle(SceneObject& object) {
        Step(kSettleFrames);
        // Asked only after the settling frames, since an animation may still be moving the button
        // or a panel above it.
        if (!LevelBot::Pressable(object))
            throw std::runtime_error(object.Path() + " cannot be pressed at its centre at " + SizeName() + ": something covers it");
        bot_->Tap(object);
        // The condition is always true, which leaves WaitFor's own tests: the play scene exists,
        // no fade runs and the bot has finished. Only then is the bot's problem text read.
        WaitFor("the press on " + object.name(), [] { return true; });
        if (!bot_->problem().empty()) throw std::runtime_error(bot_->problem());
    }

    void Tap(SceneObject& screen, const std::string& path) {
        SceneObject* button = screen.FindChild(path);
        if (!button) throw std::runtime_error(screen.name() + " has no " + path);
        PressAndSettle(*button);
    }

    void Shoot(const std::string& screen, int settleFrames = kSettleFrames) {
        Step(settleFrames);
        const fs::path file = outDir_ / (screen + "_" + SizeName() + ".png");
        RenderModule& render = *RenderModule::Current();
        // Drawing right before the screenshot makes the picture show the state after the last
        // step.
        render.DrawNow();
        render.display().Screenshot(file);
        out_ << file.string() << "\n";
    }

    std::string SizeName() const { return std::to_string(size_.width) + "x" + std::to_string(size_.height); }

    PhoneSize size_;
    fs::path outDir_;
    std::ostream& out_;
    // Declared before services_, which is built from app_.files() and so must be constructed later
    // and destroyed earlier.
    Application app_;
    SimulatedServices services_;
    LevelBot* bot_ = nullptr;  // owned by the input module
};

}  // namespace

int RunScreensCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: pullpour-tool screens OUTDIR\n";
        return 2;
    }
    const fs::path outDir = args[0];
    std::error_code error;
    fs::create_directories(outDir, error);
    // A folder that already exists is no error, so the same OUTDIR can be used again.
    if (error) {
        err << "pullpour-tool screens: cannot make " << outDir.string() << ": " << error.message() << "\n";
        return 1;
    }
    // The process id keeps two runs at the same time out of each other's data.
    const fs::path dataRoot = fs::temp_directory_path() / ("pullpour-screens-" + std::to_string(getpid()));
    int code = 0;
    for (const PhoneSize& size : kSizes) {
        const fs::path dataDir = dataRoot / (std::to_string(size.width) + "x" + std::to_string(size.height));
        fs::remove_all(dataDir, error);
        try {
            // Lives inside the loop body, so the first game is stopped and destroyed before the
            // second size starts.
            ScreenTour tour(size, outDir, dataDir, out);
            tour.Run();
        } catch (const std::exception& e) {
            err << "pullpour-tool screens: " << e.what() << "\n";
            code = 1;
            // The remaining size is skipped, but the data folder is still removed below.
            break;
        }
    }
    fs::remove_all(dataRoot, error);
    return code;
}
