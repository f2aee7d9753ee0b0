// The game's own sound content, started headless as `pullpour` starts it: the play scene's
// playlist and sliding-sound players, and the sound components of every level template. A slide
// number without a player and an option without a clip are silent in play, so they are caught here.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TempDir.h"
#include "game/flow/GamePlay.h"
#include "game/flow/GameStartup.h"
#include "game/flow/Level.h"
#include "game/flow/LevelOption.h"
#include "platform/app/Application.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/SceneObject.h"
#include "presentation/sound/Impact.h"
#include "presentation/sound/LoopSource.h"
#include "presentation/sound/SlideSFX.h"
#include "game/toolkit/surfaces/SlideSurface.h"
#include "presentation/sound/SoundEvent.h"
#include "presentation/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr int kStartUpFrameBudget = 3000;  // frames the start-up scene may take to open the play scene

class PlaySceneSoundTest : public testing::Test {
protected:
    // Steps the runtime until the start-up scene has opened the play scene and GamePlay has an
    // instance. Running out of the frame budget raises no failure here, so each test asserts the
    // instance before it uses it.
    PlaySceneSoundTest() {
        StartGame(app.runtime(), app.files());
        for (int frame = 0; frame < kStartUpFrameBudget && !GamePlay::instance(); ++frame) app.runtime().Step();
    }

    static CommandLine Headless(const testsupport::TempDir& dir) {
        CommandLine options;
        options.headless = true;
        options.dataDir = (dir.path() / "data").string();
        options.seed = 7;
        return options;
    }

    std::string PathOf(const Level& level) {
        return app.runtime().FindModule<ContentSystem>()->templates().PathOf(level.sceneObject());
    }

    // Declared before app because app's initializer reads this path. Members are destroyed in
    // reverse order, so the folder also outlives the application that uses it.
    testsupport::TempDir dir;
    Application app{Headless(dir)};
};

TEST_F(PlaySceneSoundTest, ThePlaylistHoldsBothTracksAndOneOfThemPlays) {
    ASSERT_NE(GamePlay::instance(), nullptr);
    SoundManager* sound = SoundManager::instance();
    ASSERT_NE(sound, nullptr);
    // A set keeps each name once, so two playlist entries with the same clip name would give a
    // size of 1 and fail the count below.
    std::set<std::string> tracks;
    for (const SoundManager::Clip& clip : sound->bgClips) {
        ASSERT_TRUE(clip);
        tracks.insert(clip->name());
    }
    EXPECT_EQ(tracks.size(), 2u);

    // The source is looked at only after these frames, which leave the playlist time to start a
    // track.
    app.runtime().RunFrames(60);
    ASSERT_TRUE(sound->bgSource);
    EXPECT_TRUE(sound->bgSource->isPlaying());
    EXPECT_TRUE(tracks.count(sound->bgSource->clip->name()));
}

TEST_F(PlaySceneSoundTest, EverySoundOfTheLevelsHasItsClipAndEverySlideItsPlayer) {
    GamePlay* play = GamePlay::instance();
    ASSERT_NE(play, nullptr);
    ASSERT_FALSE(play->slideSFXs.empty());
    for (const Ref<SlideSFX>& player : play->slideSFXs) {
        // Fatal, since the next line reads through the reference.
        ASSERT_TRUE(player);
        EXPECT_TRUE(player->clip) << "slide player " << player->sfxId;
    }
    ASSERT_FALSE(play->allLevels.empty());
    // Counted so that the test cannot pass by finding nothing: the innermost check never runs if
    // no surface lists a slide.
    size_t slides = 0;
    for (const Ref<Level>& level : play->allLevels) {
        // Adds the template's path to each failure in this round, since an object's name alone
        // does not tell which level it belongs to.
        SCOPED_TRACE(PathOf(*level));
        const SceneObject& root = level->sceneObject();
        for (const LevelOption* option : root.GetComponentsInChildren<LevelOption>(true))
            EXPECT_TRUE(option->chooseClip) << option->sceneObject().name();
        for (const SlideSurface* surface : root.GetComponentsInChildren<SlideSurface>(true))
            for (const SlideData& data : surface->slideDatas) {
                ++slides;
                // A number that no player answers to comes back as nullptr; the message gives the
                // surface and the number to search for.
                EXPECT_NE(play->GetSlideSfx(data.sfxId), nullptr) << surface->sceneObject().name() << " slide " << data.sfxId;
            }
        for (const Impact* impact : root.GetComponentsInChildren<Impact>(true))
            EXPECT_TRUE(impact->clip) << impact->sceneObject().name();
        for (const LoopSource* loop : root.GetComponentsInChildren<LoopSource>(true))
            EXPECT_TRUE(loop->clip) << loop->sceneObject().name();
        for (const SoundEvent* event : root.GetComponentsInChildren<SoundEvent>(true))
            EXPECT_FALSE(event->clips.empty()) << event->sceneObject().name();
    }
    EXPECT_GT(slides, 0u) << "no level slides on anything";
}

}  // namespace
