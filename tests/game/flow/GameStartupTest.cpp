// The game's own content, start to finish: the start-up scene opens the play scene, Play fades
// into the first level, its options are played through (finished as their content finishes them;
// the level bots solve the puzzles themselves in tests/levels), the result screen's Next button
// opens the second level, and the progress is saved.
#include <filesystem>
#include <fstream>

#include "FlowRig.h"
#include "game/flow/DirectStart.h"
#include "game/flow/GameStartup.h"
#include "game/flow/Level.h"
#include "platform/input/InputModule.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiModule.h"
#include "services/GameConfig.h"

namespace flowtest {
namespace {

class GameStartupTest : public FlowRig {
protected:
    ~GameStartupTest() override {
        StopGame();
        DirectStart::Request(std::nullopt);
    }

    /// Frames until the condition holds, at most `limit`; whether it came.
    bool RunUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            runtime.Step();
        }
        return done();
    }

    /// The warnings and errors logged so far, to say why a step did not come.
    std::string Problems() const {
        std::string text;
        for (const LogLine& line : log.lines())
            if (line.level != LogLevel::Info) text += line.text + "\n";
        return text;
    }

    /// Presses a button of the play scene's user interface by its object path.
    void Press(const std::string& path) {
        SceneObject* object = runtime.Find("UI") ? runtime.Find("UI")->FindChild(path) : nullptr;
        ASSERT_NE(object, nullptr) << path;
        Button* button = object->GetComponent<Button>();
        ASSERT_NE(button, nullptr) << path;
        button->onClick.Invoke();
    }

    InputModule& input = runtime.AddModule<InputModule>();
    UiModule& ui = runtime.AddModule<UiModule>();
};

TEST_F(GameStartupTest, StartsInTheStartUpSceneAndShowsTheHomeScreenOfThePlayScene) {
    StartGame(runtime, files);
    runtime.Step();
    EXPECT_NE(GameManager::instance(), nullptr);
    ASSERT_TRUE(RunUntil([] { return GamePlay::instance() != nullptr; })) << Problems();
    GamePlay& play = *GamePlay::instance();
    EXPECT_TRUE(Shown(play.homeUI));
    // Every level file in the content is in the list, and the default order plays them all.
    size_t levelFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PP_CONTENT_DIR) / "levels"))
        levelFiles += entry.path().extension() == ".json";
    EXPECT_EQ(play.allLevels.size(), levelFiles);
    EXPECT_EQ(play.levelPrefabs.size(), levelFiles);
    EXPECT_EQ(runtime.Find("Loading"), nullptr);  // the start-up scene is gone
    EXPECT_EQ(GameManager::instance()->sceneObject().scene(), &runtime.persistentScene());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "loading the play scene"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "home screen shown"));
}

// Killed writers left these behind for ever.
TEST_F(GameStartupTest, TemporariesOfWritesCutShortAreRemovedAtStartUp) {
    for (const char* name : {"UserData.vp.tmp-a1B2c3", "UserData.vp.previous.tmp-Zz9Yy8"})
        std::ofstream(files.root() / name) << "half a record";
    StartGame(runtime, files, false);
    EXPECT_FALSE(std::filesystem::exists(files.root() / "UserData.vp.tmp-a1B2c3"));
    EXPECT_FALSE(std::filesystem::exists(files.root() / "UserData.vp.previous.tmp-Zz9Yy8"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "removed 2 temporary files that interrupted writes left in " +
                                                 files.root().string()));
}

TEST_F(GameStartupTest, ALevelAskedForAtLaunchOpensInItsOptionWithoutTheLoadingBarOrTheHomeScreen) {
    DirectStart::Request(DirectStartRequest{2, 1});
    StartGame(runtime, files);
    // The bar alone takes 8 s; the play scene comes within a second.
    ASSERT_TRUE(RunUntil([] { return GamePlay::instance() != nullptr; }, 60)) << Problems();
    GamePlay& play = *GamePlay::instance();
    bool homeShown = false;
    ASSERT_TRUE(RunUntil([&] {
        homeShown = homeShown || Shown(play.homeUI);
        const Level* level = play.playingData.level.get();
        return level && Shown(level->playScenes.at(1)) && Shown(play.ingameplayUI);
    })) << Problems();
    EXPECT_FALSE(homeShown);
    EXPECT_EQ(play.playingData.level->sceneObject().name(), "Level 02");
    EXPECT_EQ(play.playingData.levelId, 2);
    EXPECT_FALSE(DirectStart::Requested());  // a later play scene starts as normal
    EXPECT_FALSE(log.Contains(LogLevel::Info, "home screen shown"));
}

TEST_F(GameStartupTest, ThePlaySceneOpenedAloneGoesThroughTheStartUpSceneFirst) {
    Ref<GamePlay> alone = &PlayScene({});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "play scene opened without the start-up scene; loading it"));
    runtime.Step();
    EXPECT_FALSE(alone);  // replaced by the start-up scene
    ASSERT_TRUE(RunUntil([] { return GamePlay::instance() && Shown(GamePlay::instance()->homeUI); })) << Problems();
    EXPECT_NE(GameManager::instance(), nullptr);
}

TEST_F(GameStartupTest, PlaysTheFirstLevelThroughAndOpensTheNextOne) {
    StartGame(runtime, files);
    ASSERT_TRUE(RunUntil([] { return GamePlay::instance() && Shown(GamePlay::instance()->homeUI); })) << Problems();
    GamePlay& play = *GamePlay::instance();

    Press("Home/Play Button");
    ASSERT_TRUE(RunUntil([&] { return play.playingData.level && !Shown(play.homeUI); }));
    RunFade();
    EXPECT_EQ(play.levelText->text, "Level 1");
    EXPECT_TRUE(Shown(play.levelOptionsUI));

    playing(play).playOptions[1]->OnPointerDown();  // a tap on the bath
    RunFade();
    EXPECT_TRUE(Shown(play.ingameplayUI));
    EXPECT_EQ(play.descriptionText->text, "Pull the plug and drain the bath");
    ASSERT_TRUE(Shown(playing(play).playScenes[1]));
    playing(play)._finishPlay(1.2);  // what the drain's counter does once enough water has run out
    ASSERT_TRUE(RunUntil([&] { return playing(play).playOptions[1]->played(); }));
    RunFade();
    EXPECT_EQ(progress().currentLevelId(), 0);

    playing(play).playOptions[0]->OnPointerDown();
    RunFade();
    ASSERT_TRUE(Shown(playing(play).playScenes[0]));
    playing(play)._finishPlay(1.2);  // what the lock does once the key is in
    ASSERT_TRUE(RunUntil([&] { return Shown(play.completedUI->sceneObject()); }));
    RunFade();
    EXPECT_EQ(progress(), UserData(1, 0));
    EXPECT_EQ(SaveLoadSystem::Load<UserData>(UserData::Key, ""), UserData(1, 0));

    Press("Result/Next Button");
    runtime.Step();
    EXPECT_EQ(play.playingData.levelId, 1);
    EXPECT_EQ(play.levelText->text, "Level 2");
    EXPECT_FALSE(Shown(play.completedObj));
    EXPECT_FALSE(Shown(play.completedUI->sceneObject()));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "analytics event level_completed_000"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "analytics event level_opened_001"));
}

}  // namespace
}  // namespace flowtest
