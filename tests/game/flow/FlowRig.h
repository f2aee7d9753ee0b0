/*
 * Builds the game's flow objects in code, so a test can play levels without loading the real
 * scenes. LevelTemplate makes templates in a scene of their own, PlayScene hands them to a
 * GamePlay as allLevels, and StartUp supplies the GameManager that holds the progress. The save
 * folder, current settings and screen size are global, so the constructor sets them before any
 * game object is built. Nothing advances until a test runs frames, and fades in particular need
 * RunFade before their result shows.
 */
#pragma once
// A headless runtime like the game's (content, physics, tweens, fixed 1/60 s frames) with the
// data folder and settings store of one test, and builders for the start-up objects, the play
// controller and small level templates made of plain objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "game/flow/ChangeSceneEffect.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlay.h"
#include "game/flow/Level.h"
#include "game/flow/LevelOption.h"
#include "game/flow/SaveLoadSystem.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/store/Files.h"
#include "platform/store/PlayerSettings.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/BridgeController.h"
#include "services/FirebaseManager.h"
#include "services/ads/GAManager.h"
#include "game/screens/ChooseItemUI.h"
#include "game/screens/CompleteUI.h"
#include "game/screens/HintBtn.h"
#include "game/screens/LevelBonusUI.h"
#include "game/screens/LevelsUI.h"
#include "presentation/sound/SoundManager.h"

namespace flowtest {

using namespace engine;

/// Frames of a whole 0.7 s + 0.7 s fade at 60 frames per second, with a frame to spare.
constexpr int kFadeFrames = 86;

/// One option of a level template: its object, pictures and play scene.
struct OptionParts {
    // These point into the template. Play works on a copy, so changes to the copy do not show
    // through these pointers.
    LevelOption* option = nullptr;
    SceneObject* startObj = nullptr;
    SceneObject* endObj = nullptr;
    SceneObject* zoomPoint = nullptr;
    SceneObject* playScene = nullptr;
};

class FlowRig : public testing::Test {
protected:
    // The members are already built when this body runs, so files and settings are ready to be
    // published. A 1080 by 1920 screen gives the plain case: camera ratio 1 and a half height of
    // 9.6 units.
    FlowRig() {
        SaveLoadSystem::SetDataFolder(&files);
        PlayerSettings::SetCurrent(&settings);
        Screen::width = 1080;
        Screen::height = 1920;
    }
    // This body runs before the members are destroyed, so the global pointers are cleared before
    // the stores they name go away.
    ~FlowRig() override {
        PlayerSettings::SetCurrent(nullptr);
        SaveLoadSystem::SetDataFolder(nullptr);
    }

    /// The start-up objects: camera, game manager with its fade cover and the service objects.
    GameManager& StartUp() {
        GameManager* manager = nullptr;
        {
            // The inner braces close the build scope before the return, so the caller gets a
            // manager whose fade and services are already wired.
            Runtime::BuildScope scope(runtime);
            // The manager sets the camera's size as it is created, so a camera has to exist first.
            runtime.CreateObject("Start-up Camera").AddComponent<Camera>();
            SceneObject& root = runtime.CreateObject("GameManager");
            manager = &root.AddComponent<GameManager>();
            SceneObject& fade = runtime.CreateObject("Fade", &root);
            manager->changeSceneEffect = &fade.AddComponent<ChangeSceneEffect>();
            SceneObject& cover = runtime.CreateObject("Cover", &fade);
            // An active cover means a fade is running, so it starts hidden.
            cover.SetActive(false);
            manager->changeSceneEffect->image = &cover.AddComponent<Image>();
            SceneObject& services = runtime.CreateObject("Services", &root);
            auto& bridge = services.AddComponent<VEXA::BridgeController>();
            bridge.firebaseManager = &services.AddComponent<VEXA::FirebaseManager>();
            bridge._GAManager = &services.AddComponent<VEXA::GAManager>();
            bridge._GAManager->aoaController = &services.AddComponent<VEXA::GA_AOAController>();
        }
        return *manager;
    }

    /// The play controller with its screens and walls; allLevels are the given templates.
    GamePlay& PlayScene(const std::vector<Level*>& levels) {
        GamePlay* play = nullptr;
        {
            Runtime::BuildScope scope(runtime);
            runtime.CreateObject("Camera").AddComponent<Camera>();
            runtime.CreateObject("Sound").AddComponent<SoundManager>();
            SceneObject& root = runtime.CreateObject("GamePlay");
            play = &root.AddComponent<GamePlay>();
            // Every screen starts inactive, so one that is later found shown was activated by the
            // code under test.
            auto screen = [&](const char* name) -> SceneObject& {
                SceneObject& o = runtime.CreateObject(name);
                o.SetActive(false);
                return o;
            };
            play->homeUI = &screen("Home");
            play->levelOptionsUI = &screen("Options");
            play->ingameplayUI = &screen("InGame");
            play->pauseUI = &screen("Pause");
            play->prepareUpdateUI = &screen("PrepareUpdate");
            play->completedObj = &screen("Completed");
            play->noAdsUI = &screen("NoAds");
            play->levelsUI = &screen("Levels").AddComponent<LevelsUI>();
            play->chooseItemUI = &screen("ChooseItem").AddComponent<ChooseItemUI>();
            play->completedUI = &screen("Result").AddComponent<CompleteUI>();
            play->levelBonusUI = &screen("BonusOffer").AddComponent<LevelBonusUI>();
            play->hintBtn = &screen("Hint").AddComponent<HintBtn>();
            // The order fixes the wall indexes: 0 left, 1 right, 2 top, 3 bottom. The bottom wall
            // test relies on index 3.
            for (const char* name : {"Left", "Right", "Top", "Bottom"})
                play->limiterCols.push_back(&runtime.CreateObject(name).AddComponent<BoxCollider2D>());
            // The position in this list is the template's index in allLevels, which TemplateIds
            // reports.
            for (Level* level : levels) play->allLevels.push_back(level);
        }
        return *play;
    }

    /// A level template of plain objects: each option with start and end pictures, a zoom point
    /// and a play scene.
    Level& LevelTemplate(int optionCount, std::vector<OptionParts>* parts = nullptr) {
        // The counter runs on across calls, so each template in a test has its own name: Level 0,
        // Level 1 and so on.
        SceneObject& root = runtime.CreateObjectIn(templates, "Level " + std::to_string(templateCount_++));
        Level& level = root.AddComponent<Level>();
        for (int i = 0; i < optionCount; ++i) {
            OptionParts p;
            SceneObject& object = runtime.CreateObject("Option " + std::to_string(i), &root);
            // Options stand two units apart: option 0 at x = -1 and option 1 at x = 1. With the
            // zoom point half a unit to the right, that of option 1 is at x = 1.5, y = 1.
            object.SetLocalPosition({2.0f * i - 1, 0, 0});
            p.option = &object.AddComponent<LevelOption>();
            p.startObj = &runtime.CreateObject("Start", &object);
            p.endObj = &runtime.CreateObject("End", &object);
            p.endObj->SetActive(false);
            p.zoomPoint = &runtime.CreateObject("Zoom", &object);
            p.zoomPoint->SetLocalPosition({0.5f, 1, 0});
            // The play scene hangs from the level and not from its option, so hiding the options
            // does not hide the scene being played.
            p.playScene = &runtime.CreateObject("Play " + std::to_string(i), &root);
            p.option->startObj = p.startObj;
            p.option->endObj = p.endObj;
            p.option->zoomPoint = p.zoomPoint;
            // Both lists grow together, so option i belongs to play scene i.
            level.playOptions.push_back(p.option);
            level.playScenes.push_back(p.playScene);
            if (parts) parts->push_back(p);
        }
        return level;
    }

    std::vector<Level*> Templates(int count, int optionCount = 2) {
        std::vector<Level*> levels;
        for (int i = 0; i < count; ++i) levels.push_back(&LevelTemplate(optionCount));
        return levels;
    }

    /// The index in allLevels of each entry of a level list.
    static std::vector<int> TemplateIds(const GamePlay& play, const std::vector<Ref<Level>>& list) {
        // The result follows the order of the given list. With templates A, B and C, the list C, A
        // gives 2, 0. An entry that matches no template adds nothing, so a shorter result points
        // to a stray level.
        std::vector<int> ids;
        for (const Ref<Level>& level : list)
            for (size_t i = 0; i < play.allLevels.size(); ++i)
                if (play.allLevels[i] == level) ids.push_back(static_cast<int>(i));
        return ids;
    }

    // An unset reference, or one whose object has been destroyed, counts as hidden.
    static bool Shown(const Ref<SceneObject>& object) { return object && object->activeSelf(); }

    void Frames(int count) { runtime.RunFrames(count); }
    // The fade in takes 0.7 x 60 = 42 frames, the continuation runs on the next one and the fade
    // out takes 42 more. That makes 85, so 86 leaves one over.
    void RunFade() { Frames(kFadeFrames); }

    // Returns the live progress by reference, so a test can also assign to it. StartUp must have
    // run, or there is no manager to read.
    UserData& progress() { return GameManager::instance()->userData; }
    // A level must be in play. Finishing a play builds a new copy, so call this again afterwards
    // and do not keep the old reference.
    Level& playing(GamePlay& play) { return *play.playingData.level; }

    // Members are built in this order and destroyed in reverse. The runtime and its objects
    // therefore go before the settings, files and folder they may use, and the references below
    // the runtime need it built first.
    testsupport::TempDir dir;
    Files files{dir.path() / "data"};
    PlayerSettings settings{files.Resolve("settings.db")};
    LogCapture log;
    Runtime runtime;
    ContentSystem& content = ContentSystem::Install(runtime);
    TweenManager& tweens = runtime.AddModule<TweenManager>();
    PhysicsWorld& physics = runtime.AddModule<PhysicsWorld>();
    Scene& templates = runtime.CreateScene("level templates", -1, false);

private:
    int templateCount_ = 0;
};

}  // namespace flowtest
