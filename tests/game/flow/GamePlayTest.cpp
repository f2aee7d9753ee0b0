/*
 * Drives a GamePlay through whole visits: home screen, option picker, play scene, finish, and the
 * rebuild or result that follows. Begin builds everything, then Choose and FinishPlay each start a
 * fade and wait it out, since screens and levels change only under full cover. Progress is checked
 * in two places, in memory through progress() and on disk through Stored(). A play works on a copy
 * of its template, and a finish replaces that copy, so tests fetch the level again after each one.
 */
#include "FlowRig.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Display.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "services/GameConfig.h"
#include "game/screens/ItemBtn.h"
#include "presentation/sound/SlideSFX.h"

namespace flowtest {
namespace {

using VEXA::GameConfig;

class GamePlayTest : public FlowRig {
protected:
    /// Start-up with stored progress, then the play scene over `count` two-option templates,
    /// all regular levels in content order.
    GamePlay& Begin(int count, UserData stored = {}) {
        // Both id lists are set on every Begin, so a value set earlier cannot change which levels
        // are regular and which are bonus.
        GameConfig::SetLevelIds("[]");
        GameConfig::SetLevelBonusIds("[]");
        // Default progress is not written, so Stored() stays empty until the game itself saves.
        // Tests that expect no save depend on this.
        if (stored != UserData()) {
            SaveLoadSystem::Save(stored, UserData::Key, "");
        }
        for (int i = 0; i < count; ++i) {
            // The pointer to the new entry is used only during the LevelTemplate call, so later
            // growth of the outer list does no harm.
            parts.emplace_back();
            levels.push_back(&LevelTemplate(2, &parts.back()));
        }
        StartUp();
        GamePlay& play = PlayScene(levels);
        Frames(1);
        return play;
    }

    /// Chooses option i of the playing level and waits out the fade into its play scene.
    void Choose(GamePlay& play, int i) {
        // Click only starts the change. The option's play scene is in place once the fade has
        // passed full cover.
        playing(play).playOptions[i]->Click();
        RunFade();
    }

    /// Ends the current play and waits out the rebuild.
    void FinishPlay(GamePlay& play) {
        // References into the old level must not be used after this, because the rebuild puts a
        // new copy in its place.
        playing(play).FinishCurrentPlay();
        RunFade();
    }

    // Reads the save file and not the manager, so it tells a saved change from one made only in
    // memory. It is empty when nothing has been written.
    std::optional<UserData> Stored() { return SaveLoadSystem::Load<UserData>(UserData::Key, ""); }

    std::vector<Level*> levels;
    std::vector<std::vector<OptionParts>> parts;
};

TEST_F(GamePlayTest, StartsAtTheHomeScreen) {
    GamePlay& play = Begin(2);
    EXPECT_TRUE(Shown(play.homeUI));
    EXPECT_FALSE(play.playingData.level);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "home screen shown"));
}

TEST_F(GamePlayTest, PlayMakesAFreshCopyAtItsOptionPicker) {
    GamePlay& play = Begin(3);
    play.Play(1, false, std::nullopt);
    Level& level = playing(play);
    // The level in play must be a different object from the template, or one visit would leave its
    // marks on the next.
    EXPECT_NE(&level, levels[1]);
    EXPECT_EQ(level.sceneObject().parent(), &play.sceneObject());
    EXPECT_EQ(play.playingData.levelId, 1);
    EXPECT_TRUE(level.playOptions[0]->sceneObject().activeSelf());
    EXPECT_FALSE(level.playScenes[0]->activeSelf());
    EXPECT_TRUE(Shown(play.levelOptionsUI));
    EXPECT_FALSE(Shown(play.ingameplayUI));

    // No frame runs between Play and the check, so the old copy has to be gone as soon as Play
    // returns.
    Ref<Level> first = &level;
    play.Play(2, false, std::nullopt);
    EXPECT_FALSE(first);  // one live copy at a time
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "analytics event level_opened_002"));
}

TEST_F(GamePlayTest, TheLevelLabelNumbersFromOneAndNamesBonusLevels) {
    GamePlay& play = Begin(2);
    Text& label = runtime.CreateObject("Label").AddComponent<Text>();
    play.levelText = &label;
    play.Play(0, false, std::nullopt);
    EXPECT_EQ(label.text, "Level 1");
    play.levelBonusPrefabs.push_back(levels[1]);
    // The same id 0 now looks in the bonus list, and the label counts from one there too.
    play.Play(0, true, std::nullopt);
    EXPECT_EQ(label.text, "Level Bonus 1");
}

TEST_F(GamePlayTest, PressPlayFadesIntoTheLevelAtTheCounter) {
    GamePlay& play = Begin(3, UserData(1, 0));
    play.PressPlay();
    // Thirty frames are fewer than the 42 the fade in needs, so the home screen must still be
    // there.
    Frames(30);
    EXPECT_TRUE(Shown(play.homeUI));  // hidden only at full cover
    RunFade();
    EXPECT_FALSE(Shown(play.homeUI));
    EXPECT_EQ(play.playingData.levelId, 1);
    EXPECT_FALSE(play.playingData.isBonusLevel);
}

TEST_F(GamePlayTest, PressPlayPastTheLastLevelShowsThePrepareUpdatePanel) {
    // Two templates have ids 0 and 1, so a counter of 2 is just past the end.
    GamePlay& play = Begin(2, UserData(2, 0));
    play.PressPlay();
    RunFade();
    EXPECT_TRUE(Shown(play.homeUI));
    EXPECT_TRUE(Shown(play.prepareUpdateUI));
    EXPECT_FALSE(play.playingData.level);
}

TEST_F(GamePlayTest, ChoosingAnOptionZoomsAndFadesIntoItsPlayScene) {
    GamePlay& play = Begin(1);
    play.Play(0, false, std::nullopt);
    Level& level = playing(play);
    level.playOptions[1]->desciption = "Pour it";
    Text& description = runtime.CreateObject("Description").AddComponent<Text>();
    play.descriptionText = &description;
    Choose(play, 1);
    EXPECT_EQ(level.playingId(), 1);
    EXPECT_FALSE(level.playOptions[0]->sceneObject().activeSelf());
    EXPECT_FALSE(level.playOptions[1]->sceneObject().activeSelf());
    EXPECT_TRUE(level.playScenes[1]->activeSelf());
    EXPECT_FALSE(level.playScenes[0]->activeSelf());
    EXPECT_FALSE(Shown(play.levelOptionsUI));
    EXPECT_TRUE(Shown(play.ingameplayUI));
    EXPECT_EQ(description.text, "Pour it");
    // Zoomed so the zoom point (0.5, 1) sits at the centre of the view.
    SceneObject& option = level.playOptions[1]->sceneObject();
    // At scale 4 the zoom point's offset of (0.5, 1) becomes (2, 4), so the option has to move to
    // (-2, -4) to bring that point to the origin.
    EXPECT_NEAR(option.position().x, -2, 1e-4);
    EXPECT_NEAR(option.position().y, -4, 1e-4);
    EXPECT_FLOAT_EQ(option.localScale().x, 4);
    EXPECT_NEAR(level.playOptions[1]->zoomPoint->position().x, 0, 1e-4);
}

TEST_F(GamePlayTest, FinishingTheOtherOptionFirstMarksItThenOptionZeroCompletes) {
    GamePlay& play = Begin(2);
    play.Play(0, false, std::nullopt);
    // Option 1 goes first on purpose. Finishing it marks it as played but leaves the counter and
    // the save alone; only option 0 completes the level.
    Choose(play, 1);
    FinishPlay(play);
    Level& rebuilt = playing(play);
    EXPECT_EQ(rebuilt.playedIds(), std::vector<int>{1});
    EXPECT_TRUE(rebuilt.playOptions[1]->played());
    EXPECT_FALSE(rebuilt.playOptions[0]->played());
    EXPECT_TRUE(rebuilt.playOptions[1]->endObj->activeSelf());
    EXPECT_FALSE(rebuilt.playOptions[1]->startObj->activeSelf());
    EXPECT_TRUE(Shown(play.levelOptionsUI));
    EXPECT_EQ(progress().currentLevelId(), 0);
    EXPECT_FALSE(Shown(play.completedUI->sceneObject()));
    EXPECT_FALSE(Stored());

    Choose(play, 0);
    FinishPlay(play);
    // The played list survives each rebuild and keeps the order of play, so 1 comes before 0.
    EXPECT_EQ(playing(play).playedIds(), (std::vector<int>{1, 0}));
    EXPECT_EQ(progress().currentLevelId(), 1);
    EXPECT_EQ(Stored(), UserData(1, 0));
    EXPECT_TRUE(Shown(play.completedUI->sceneObject()));
    EXPECT_FALSE(Shown(play.levelOptionsUI));
    EXPECT_FALSE(Shown(play.ingameplayUI));
}

TEST_F(GamePlayTest, FinishingOptionZeroFirstCompletesAtOnce) {
    GamePlay& play = Begin(2);
    play.Play(0, false, std::nullopt);
    Choose(play, 0);
    FinishPlay(play);
    EXPECT_EQ(progress().currentLevelId(), 1);
    EXPECT_TRUE(Shown(play.completedUI->sceneObject()));
    // Completion does not wait for the other option, which is still unplayed here.
    EXPECT_FALSE(playing(play).playOptions[1]->played());
}

TEST_F(GamePlayTest, AFinishCountsOncePerPlay) {
    GamePlay& play = Begin(2);
    play.Play(0, false, std::nullopt);
    Choose(play, 0);
    // Both calls come before the fade has covered the screen. Two full fades are then waited out,
    // so a second finish that counted would have time to raise the counter to 2.
    playing(play).FinishCurrentPlay();
    playing(play).FinishCurrentPlay();
    RunFade();
    RunFade();
    EXPECT_EQ(progress().currentLevelId(), 1);
}

TEST_F(GamePlayTest, CompletingAtTheCounterAdvancesAndSavesBelowItChangesNothing) {
    struct Case {
        int played;
        bool bonus;
        UserData after;
    };
    // Progress starts at regular level 3 and bonus level 1. Playing regular 3 gives (4, 1) and
    // playing bonus 1 gives (3, 2), while regular 1 and bonus 0 lie below their counters and
    // change nothing.
    const Case cases[] = {{3, false, UserData(4, 1)}, {1, false, UserData(3, 1)}, {1, true, UserData(3, 2)}, {0, true, UserData(3, 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.played) + (c.bonus ? " bonus" : ""));
        Runtime runtime;
        // A fixture per case would do the same; a fresh runtime keeps the table together.
        ContentSystem::Install(runtime);
        runtime.AddModule<TweenManager>();
        runtime.AddModule<PhysicsWorld>();
        SaveLoadSystem::Delete(UserData::Key, "");
        // Written before the manager is created, which is when it is read.
        SaveLoadSystem::Save(UserData(3, 1), UserData::Key, "");
        GameManager& manager = runtime.CreateObject("GameManager").AddComponent<GameManager>();
        GamePlay& play = runtime.CreateObject("GamePlay").AddComponent<GamePlay>();
        SaveLoadSystem::Delete(UserData::Key, "");  // only a counter change writes it again
        // Complete is called here with no level in play, so the id and the bonus flag alone pick
        // the counter.
        play.playingData.levelId = c.played;
        play.playingData.isBonusLevel = c.bonus;
        play.Complete();
        EXPECT_EQ(manager.userData, c.after);
        if (c.after == UserData(3, 1))
            EXPECT_FALSE(Stored());
        else
            EXPECT_EQ(Stored(), c.after);
    }
}

TEST_F(GamePlayTest, TheBonusCheckFollowsTheCounterAndTheOffset) {
    struct Case {
        int offset, counter;
        bool playingBonus, due;
    };
    // In these rows a bonus is due when the counter is above zero and divides evenly by the
    // offset, whatever the offset's sign: with -4, a counter of 8 is due and 6 is not. An offset
    // of 0 or a bonus level in play makes it never due.
    const Case cases[] = {
        {4, 4, false, true},  {4, 8, false, true}, {4, 3, false, false}, {4, 0, false, false},
        {4, 4, true, false},  {0, 4, false, false}, {0, 0, false, false}, {-1, 1, false, true},
        {-1, 5, false, true}, {-1, 0, false, false}, {-4, 8, false, true}, {-4, 6, false, false},
    };
    GamePlay& play = Begin(1);
    for (const Case& c : cases) {
        SCOPED_TRACE("offset " + std::to_string(c.offset) + " counter " + std::to_string(c.counter) +
                     (c.playingBonus ? " on a bonus level" : ""));
        GameConfig::SetLevelBonusOffset(c.offset);
        progress() = UserData(c.counter, 0);
        // Each case needs a level in play again, because a due offer in the case before has
        // cleared it. The bonus flag is set after Play, which would otherwise decide it.
        play.Play(0, false, std::nullopt);
        play.playingData.isBonusLevel = c.playingBonus;
        play.completedUI->Show();
        bool continued = false;
        play.CheckLevelBonus([&] { continued = true; });
        EXPECT_EQ(!play.playingData.level, c.due);  // the offer clears the level
        EXPECT_EQ(!Shown(play.completedUI->sceneObject()), c.due);
        EXPECT_TRUE(continued);  // the offer runs it when declined, and it is never made yet
    }
}

TEST_F(GamePlayTest, SkipAndNextAdvanceWithoutAFadeAndPrevStepsBack) {
    GamePlay& play = Begin(3, UserData(1, 0));
    play.Play(1, false, std::nullopt);
    // No frames are run in this test, so each step must have taken effect when its call returns.
    play.Skip();
    EXPECT_EQ(progress().currentLevelId(), 2);
    EXPECT_EQ(play.playingData.levelId, 2);
    EXPECT_EQ(Stored(), UserData(2, 0));
    play._next();  // no level after index 2
    EXPECT_EQ(progress().currentLevelId(), 2);
    // Going back lowers the counter as well as the level in play.
    play._prev();
    EXPECT_EQ(progress().currentLevelId(), 1);
    EXPECT_EQ(play.playingData.levelId, 1);
}

TEST_F(GamePlayTest, GoingHomeClearsTheLevelUnderTheFade) {
    GamePlay& play = Begin(1);
    play.Play(0, false, std::nullopt);
    // Starts from inside a play scene, so going home has the in-game screen to hide as well as a
    // level to clear.
    Choose(play, 1);
    play.GoHome();
    RunFade();
    EXPECT_FALSE(play.playingData.level);
    EXPECT_TRUE(Shown(play.homeUI));
    EXPECT_FALSE(Shown(play.ingameplayUI));
    EXPECT_FALSE(Shown(play.levelOptionsUI));
}

TEST_F(GamePlayTest, TheBottomWallFollowsTheChosenOption) {
    GamePlay& play = Begin(1);
    play.Play(0, false, std::nullopt);
    // Set on the copy in play and before the choice, since choosing is what applies the flag to
    // the wall.
    playing(play).playOptions[1]->useBottomLimiter = false;
    Choose(play, 1);
    EXPECT_FALSE(play.limiterCols[3]->enabled());
    EXPECT_TRUE(play.limiterCols[0]->enabled());
    play.UseBottomLimiter(true);
    EXPECT_TRUE(play.limiterCols[3]->enabled());
}

TEST_F(GamePlayTest, AFreshLevelWithItemsOffersThemAndARebuildRestoresTheChosenOne) {
    GamePlay& play = Begin(1);
    Level& level = *levels[0];
    const std::filesystem::path art = std::filesystem::path(PP_CONTENT_DIR) / "art/levels";
    // The items are added to the template before Play, so the copy carries them. Their order gives
    // the item ids: key 0, coin 1, lid 2.
    std::vector<std::filesystem::path> pictures{art / "key.svg", art / "coin.svg", art / "lid.svg"};
    for (const auto& picture : pictures) {
        SpriteRenderer& renderer = runtime.CreateObject(picture.stem().string(), &level.sceneObject()).AddComponent<SpriteRenderer>();
        renderer.sprite = Sprite::Load(picture);
        level.chooseObjs.push_back(&renderer);
    }
    // The chooser's two item buttons, as the screen content has them; sizing their icons reads the pictures.
    runtime.AddModule<RenderModule>(Display::CreateOffscreen(1080, 1920));
    for (int k = 0; k < 2; ++k) {
        SceneObject& button = runtime.CreateObject("Item " + std::to_string(k), &play.chooseItemUI->sceneObject());
        ItemBtn& item = button.AddComponent<ItemBtn>();
        SceneObject& icon = runtime.CreateObject("Icon", &button);
        icon.AddComponent<RectTransform>();
        item.iconImg = &icon.AddComponent<Image>();
        play.chooseItemUI->itemBtns.push_back(&item);
    }
    play.Play(0, false, std::nullopt);
    // An assertion and not an expectation, because the lines below read through the buttons'
    // sprites and would have nothing to read if the chooser had not opened.
    ASSERT_TRUE(Shown(play.chooseItemUI->sceneObject()));
    // Two buttons offer items 1 and 2; item 0 is not on offer.
    EXPECT_EQ(play.chooseItemUI->itemBtns[0]->iconImg->sprite->file, pictures[1]);
    EXPECT_EQ(play.chooseItemUI->itemBtns[1]->iconImg->sprite->file, pictures[2]);
    play.chooseItemUI->Close();

    playing(play).SelectItem(2, true);  // what an item button does once its advert is watched
    RunFade();
    EXPECT_TRUE(playing(play).playScenes[0]->activeSelf());
    // The choice has to outlive this rebuild: the new copy must report item 2 and show its object,
    // with item 1 hidden.
    FinishPlay(play);
    Level& rebuilt = playing(play);
    EXPECT_EQ(rebuilt.itemId(), 2);
    EXPECT_TRUE(rebuilt.chooseObjs[2]->sceneObject().activeSelf());
    EXPECT_FALSE(rebuilt.chooseObjs[1]->sceneObject().activeSelf());
    EXPECT_FALSE(Shown(play.chooseItemUI->sceneObject()));  // a rebuild offers nothing again
    EXPECT_TRUE(log.Contains(LogLevel::Info, "item id 2"));
}

TEST_F(GamePlayTest, IgnoredBodiesPassThroughEveryWall) {
    GamePlay& play = Begin(1);
    Collider& body = runtime.CreateObject("Body").AddComponent<BoxCollider2D>();
    Collider& other = runtime.CreateObject("Other").AddComponent<BoxCollider2D>();
    play.IgnoreLimiter({&body});
    // An empty list must be accepted and must not undo the call before it.
    play.IgnoreLimiter({});
    for (const Ref<Collider>& wall : play.limiterCols) {
        EXPECT_TRUE(Physics2D::GetIgnoreCollision(*wall, body));
        // The second body was never passed in, so it shows that the walls still stop everything
        // else.
        EXPECT_FALSE(Physics2D::GetIgnoreCollision(*wall, other));
    }
}

TEST_F(GamePlayTest, SlideSoundsAreFoundByNumber) {
    GamePlay& play = Begin(1);
    // Number 3 is used twice, at positions 0 and 2, and the first match wins. A number that no
    // sound has gives null.
    for (int id : {3, 5, 3}) {
        SlideSFX& sfx = runtime.CreateObject("Slide").AddComponent<SlideSFX>();
        sfx.sfxId = id;
        play.slideSFXs.push_back(&sfx);
    }
    EXPECT_EQ(play.GetSlideSfx(3), play.slideSFXs[0].get());
    EXPECT_EQ(play.GetSlideSfx(5), play.slideSFXs[1].get());
    EXPECT_EQ(play.GetSlideSfx(4), nullptr);
}

}  // namespace
}  // namespace flowtest
