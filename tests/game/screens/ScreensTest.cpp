// The home, level-select, in-level and result screens over the play controller of the game
// flow tests, with an offscreen render module (pictures are sized from their files) and the
// audio mixer on the frame clock.
#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../flow/FlowRig.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SampleBuffer.h"
#include "platform/render/Display.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdk/Platform.h"
#include "platform/sdk/ScriptedMobileAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/GameConfig.h"
#include "game/screens/BackButton.h"
#include "game/screens/HomeBtn.h"
#include "game/screens/ItemBtn.h"
#include "game/screens/LevelBtn.h"
#include "game/screens/NextLevelBtn.h"
#include "game/screens/PlayBtn.h"
#include "game/screens/RateGame.h"
#include "game/screens/SkipBtn.h"
#include "presentation/buttons/VersionText.h"

namespace {

using namespace engine;
using VEXA::GameConfig;

/// A rating prompt that opens at every question, so the Next button has a prompt to wait for.
class OpeningPrompt : public RateGame {
public:
    // Opens itself and answers true, so the Next button holds back until a test switches this
    // object off.
    bool CheckRate() override {
        sceneObject().SetActive(true);
        return true;
    }
};

struct PictureFile {
    const char* name;
    int width, height;
};
// The shapes are 2:1, 1:4 and 1:1, so a size that ignored the picture's proportions would show up
// in the checks below.
constexpr PictureFile kPictures[] = {{"wide", 300, 150}, {"tall", 100, 400}, {"square", 120, 120}};

// Adds rendering, sound and three known pictures to the game flow rig, along with builders for the
// screen content. Begin has to come first in a test that uses the play controller, since the
// builders hang their objects below the screens it creates.
class ScreensTest : public flowtest::FlowRig {
protected:
    ScreensTest() {
        runtime.AddModule<RenderModule>(Display::CreateOffscreen(1080, 1920));
        runtime.AddModule<AudioModule>(AudioModule::Output::FrameClock);
        for (const PictureFile& p : kPictures) {
            const std::filesystem::path file = dir.path() / (std::string(p.name) + ".svg");
            std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << p.width << "\" height=\""
                                << p.height << "\"><rect width=\"" << p.width << "\" height=\"" << p.height
                                << "\" fill=\"#48a\"/></svg>";
            pictures.push_back(Sprite::Load(file));
        }
        // The setting is static, so a value left by a bonus offer test has to be cleared here.
        GameConfig::SetLevelBonusOffset(0);
    }

    /// Start-up with stored progress, then the play scene over `count` regular levels and
    /// `bonusCount` bonus levels. Level i has 2 + i % 2 options; option k shows picture (i + k) % 3.
    GamePlay& Begin(int count, UserData stored = {}, int bonusCount = 0) {
        // Regular and bonus ids share one run of template indexes: six regular levels and one
        // bonus level give the lists 0 to 5 and 6.
        std::string ids = "[", bonusIds = "[";
        for (int i = 0; i < count + bonusCount; ++i) {
            std::string& list = i < count ? ids : bonusIds;
            // The list already holds its opening bracket, so a size above 1 means that an id is in
            // it and a comma is due.
            list += (list.size() > 1 ? "," : "") + std::to_string(i);
            std::vector<flowtest::OptionParts> options;
            // LevelTemplate fills options with the parts of the level it builds, which the loop
            // below then gives pictures.
            levels.push_back(&LevelTemplate(2 + i % 2, &options));
            for (size_t k = 0; k < options.size(); ++k)
                options[k].startObj->AddComponent<SpriteRenderer>().sprite = pictures[(i + k) % 3];
            parts.push_back(options);
        }
        GameConfig::SetLevelIds(ids + "]");
        GameConfig::SetLevelBonusIds(bonusIds + "]");
        // A default record is not written, so those tests start with no stored progress, as on a
        // first run. The save must come before StartUp, which reads it.
        if (stored != UserData()) {
            SaveLoadSystem::Save(stored, UserData::Key, "");
        }
        StartUp();
        GamePlay& play = PlayScene(levels);
        play.hintBtn->sceneObject().AddComponent<Button>();
        Frames(1);
        return play;
    }

    VEXA::BridgeController& bridge() { return *VEXA::BridgeController::instance(); }
    SceneObject& cover() { return GameManager::instance()->changeSceneEffect->image->sceneObject(); }

    /// How many times the facade logged this request line ("show inter", "show reward").
    int Requests(const std::string& line) const {
        // Compares the whole line, so longer messages that contain it do not count. The count runs
        // from the start of the log unless a test clears it.
        const std::vector<LogLine> lines = log.lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == line; }));
    }

    /// The level list as the screen content builds it: a hidden template button with a number
    /// label and one picture in a row of its own.
    void BuildLevelList(GamePlay& play) {
        SceneObject& list = runtime.CreateObject("List", &play.levelsUI->sceneObject());
        SceneObject& origin = runtime.CreateObject("Template", &list);
        // Switched off before its components are added and left so; the list shows the copies it
        // makes, not the template.
        origin.SetActive(false);
        origin.AddComponent<RectTransform>();
        origin.AddComponent<Button>();
        LevelBtn& btn = origin.AddComponent<LevelBtn>();
        btn.idText = &runtime.CreateObject("Number", &origin).AddComponent<Text>();
        // The picture gets a parent of its own so that the copies made for further options become
        // its siblings and can be collected from the row.
        SceneObject& row = runtime.CreateObject("Pictures", &origin);
        SceneObject& picture = runtime.CreateObject("Picture", &row);
        picture.AddComponent<RectTransform>();
        btn.levelImg = &picture.AddComponent<Image>();
        play.levelsUI->originLvlBtn = &btn;
    }

    /// Ends the current play and waits out the rebuild at the option picker.
    void FinishPlay(GamePlay& play) {
        playing(play).FinishCurrentPlay();
        RunFade();
    }

    static void ShowList(GamePlay& play) { play.levelsUI->sceneObject().SetActive(true); }
    static void HideList(GamePlay& play) { play.levelsUI->sceneObject().SetActive(false); }

    /// Every picture of a level button: its main picture and the clones beside it.
    static std::vector<Image*> PicturesOf(const LevelBtn& btn) {
        // Goes up to the row and collects from there, because the button itself refers to the
        // first picture alone.
        return btn.levelImg->sceneObject().parent()->GetComponentsInChildren<Image>(true);
    }

    /// Checks one button against the level it stands for and its expected lock state.
    void ExpectButton(GamePlay& play, size_t i, bool locked) {
        SCOPED_TRACE("level button " + std::to_string(i));
        LevelBtn& btn = *play.levelsUI->levelBtns.at(i);
        EXPECT_EQ(btn.sceneObject().name(), "level btn " + std::to_string(i));
        EXPECT_TRUE(btn.sceneObject().activeSelf());
        // Ids count from 0 while the label counts from 1, so button 0 reads "1".
        EXPECT_EQ(btn.levelId, static_cast<int>(i));
        EXPECT_EQ(btn.idText->text, std::to_string(i + 1));
        EXPECT_EQ(btn.locked, locked);
        EXPECT_EQ(btn.button()->interactable, !locked);
        const std::vector<Image*> images = PicturesOf(btn);
        const std::vector<Level::Picture> start = levels[i]->GetStartSprites();
        // An assertion that stops here, because the loop below indexes both lists with the same k.
        ASSERT_EQ(images.size(), start.size());
        for (size_t k = 0; k < images.size(); ++k) {
            // Compares addresses: the button must show the level's own sprite object, not an equal
            // copy.
            EXPECT_EQ(images[k]->sprite.get(), start[k].get());
            EXPECT_EQ(images[k]->color, locked ? LevelBtn::kLockedTint : Color::White());
            // The same formula as in Begin: option 1 of level 4 has (4 + 1) % 3 = 2, the square
            // picture.
            const PictureFile& file = kPictures[(i + k) % 3];
            EXPECT_EQ(images[k]->GetComponent<RectTransform>()->sizeDelta, Vec2(float(file.width), float(file.height)));
        }
    }

    /// A Next button on the result screen, and the result screen shown as a completion leaves it.
    NextLevelBtn& ResultScreen(GamePlay& play) {
        SceneObject& object = runtime.CreateObject("Next", &play.completedUI->sceneObject());
        object.AddComponent<Button>();
        NextLevelBtn& next = object.AddComponent<NextLevelBtn>();
        // Shown last, once the Next button is in place below it.
        play.completedUI->Show();
        return next;
    }

    /// The item chooser's two buttons with their icons, as the screen content has them.
    void BuildItemButtons(GamePlay& play) {
        for (int k = 0; k < 2; ++k) {
            SceneObject& object = runtime.CreateObject("Item " + std::to_string(k), &play.chooseItemUI->sceneObject());
            // Hidden to begin with, so a test can see that the chooser is what turns it on.
            object.SetActive(false);
            object.AddComponent<Button>();
            ItemBtn& item = object.AddComponent<ItemBtn>();
            SceneObject& icon = runtime.CreateObject("Icon", &object);
            icon.AddComponent<RectTransform>();
            item.iconImg = &icon.AddComponent<Image>();
            play.chooseItemUI->itemBtns.push_back(&item);
        }
    }

    /// Choice pictures 0 to 2 on a level template: 0 is no item, 1 and 2 the items.
    void GiveItems(Level& level) {
        for (int k = 0; k < 3; ++k) {
            SpriteRenderer& choice = runtime.CreateObject("Choice " + std::to_string(k), &level.sceneObject()).AddComponent<SpriteRenderer>();
            choice.sprite = pictures[k];
            // The position in this list is the item's number, so the order of the loop matters.
            level.chooseObjs.push_back(&choice);
        }
    }

    template <class T>
    T& ButtonOn(const char* name) {
        SceneObject& object = runtime.CreateObject(name);
        // Added before the screen component, so the Button is already on the object when that
        // component starts.
        object.AddComponent<Button>();
        return object.AddComponent<T>();
    }

    // In the order of kPictures, so an index means the same picture in both.
    std::vector<std::shared_ptr<const Sprite>> pictures;
    // Regular levels first, then the bonus levels, in the order of their ids.
    std::vector<Level*> levels;
    // Indexed by level and then by option. These are the parts of the templates, so changes reach
    // a level only if made before it is played.
    std::vector<std::vector<flowtest::OptionParts>> parts;
};

// ---- level list ----

struct LockCase {
    const char* name;
    // The number of regular levels completed, which is also the index of the next one to play.
    int progress;
    bool ignoreAds;
    int lastOpen;  // every level up to this index is open
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class LevelListLocks : public ScreensTest, public testing::WithParamInterface<LockCase> {};

TEST_P(LevelListLocks, OpensTheLevelsReachedBothWhenBuiltAndWhenShownAgain) {
    const LockCase& c = GetParam();
    GamePlay& play = Begin(9, UserData(c.progress, 0));
    bridge().ignoreAds = c.ignoreAds;
    BuildLevelList(play);
    ShowList(play);
    ASSERT_EQ(play.levelsUI->levelBtns.size(), 9u);
    EXPECT_FALSE(play.levelsUI->originLvlBtn->sceneObject().activeSelf());
    // With progress 5, levels 0 to 5 are open and 6 to 8 locked. At progress 9 the next index lies
    // past the end, so 8 is the last open one.
    for (size_t i = 0; i < 9; ++i) ExpectButton(play, i, static_cast<int>(i) > c.lastOpen);
    HideList(play);
    ShowList(play);
    // The second showing finds the list already built, so this covers refreshing the buttons, not
    // creating them.
    for (size_t i = 0; i < 9; ++i) ExpectButton(play, i, static_cast<int>(i) > c.lastOpen);
}

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LevelListLocks,
                         testing::Values(LockCase{"Progress5", 5, false, 5}, LockCase{"Fresh", 0, false, 0},
                                         LockCase{"AllDone", 9, false, 8}, LockCase{"IgnoreAds", 0, true, 8}),
                         [](const testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST_F(ScreensTest, LockedCardsShowTheirPicturesUnderALockAndPlayedOptionsShowACheck) {
    GamePlay& play = Begin(3, UserData(1, 0));
    BuildLevelList(play);
    LevelBtn& origin = *play.levelsUI->originLvlBtn;
    // Placed below the template's picture so that it is copied along with each option's picture.
    runtime.CreateObject("Check", &origin.levelImg->sceneObject()).SetActive(false);
    origin.lockIcon = &runtime.CreateObject("Lock", &origin.sceneObject());
    ShowList(play);
    auto check = [&](size_t level, size_t option) {
        const LevelBtn& btn = *play.levelsUI->levelBtns.at(level);
        // A picture's place in the row is its option's index, so each check mark is found by
        // position.
        SceneObject* row = btn.levelImg->sceneObject().parent();
        return row->GetChild(option)->FindChild("Check")->activeSelf();
    };
    struct Case {
        size_t level;
        bool lock, firstChecked;
    };
    // Level 1 is completed, level 2 is the next to play, level 3 is not reached yet.
    for (const Case& c : {Case{0, false, true}, Case{1, false, false}, Case{2, true, false}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(play.levelsUI->levelBtns[c.level]->lockIcon->activeSelf(), c.lock);
        EXPECT_EQ(check(c.level, 0), c.firstChecked);
        // Even on the completed level the second picture has no check.
        EXPECT_FALSE(check(c.level, 1));
    }
}

TEST_F(ScreensTest, ReopeningTheListOpensNewlyReachedLevelsAndTouchesNothingElse) {
    GamePlay& play = Begin(6, UserData(1, 0));
    BuildLevelList(play);
    ShowList(play);
    HideList(play);
    // Marks that a re-tint would overwrite.
    const Color mark(1, 0, 0, 1);
    PicturesOf(*play.levelsUI->levelBtns[0])[0]->color = mark;
    PicturesOf(*play.levelsUI->levelBtns[5])[0]->color = mark;

    // Progress 1 had opened levels 0 and 1; progress 3 adds 2 and 3. Level 0 was open before and
    // level 5 is still locked, so their marks must survive.
    progress() = UserData(3, 0);
    ShowList(play);
    for (size_t i : {2u, 3u}) ExpectButton(play, i, false);
    EXPECT_EQ(PicturesOf(*play.levelsUI->levelBtns[0])[0]->color, mark);
    EXPECT_EQ(PicturesOf(*play.levelsUI->levelBtns[5])[0]->color, mark);
    EXPECT_TRUE(play.levelsUI->levelBtns[4]->locked);
}

TEST_F(ScreensTest, TheListIsBuiltAtItsFirstShowingAndKeepsItsLength) {
    GamePlay& play = Begin(3);
    BuildLevelList(play);
    EXPECT_TRUE(play.levelsUI->levelBtns.empty());  // nothing before the panel is first shown
    EXPECT_FALSE(play.levelsUI->created);
    ShowList(play);
    EXPECT_TRUE(play.levelsUI->created);
    EXPECT_EQ(play.levelsUI->levelBtns.size(), 3u);
    HideList(play);
    // A level added after the list was built gets no button. The new progress still has to reach
    // the three buttons that exist.
    play.levelPrefabs.push_back(levels[0]);
    progress() = UserData(3, 0);
    ShowList(play);
    EXPECT_EQ(play.levelsUI->levelBtns.size(), 3u);
    for (size_t i = 0; i < 3; ++i) ExpectButton(play, i, false);
}

TEST_F(ScreensTest, AListWithNothingToBuildFromSaysWhyItStaysEmpty) {
    struct Case {
        const char* name;
        bool playController;
        const char* why;
    };
    // The case without a controller must come first, because Begin in the other one creates a
    // controller that would then be found.
    const Case cases[] = {{"no play controller", false, " found no play controller; the level list stays empty"},
                          {"no template button", true, " has no originLvlBtn; the level list stays empty"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelsUI* list = nullptr;
        if (c.playController) {
            // BuildLevelList is left out on purpose, so the list has no template to copy.
            GamePlay& play = Begin(2);
            ShowList(play);
            list = play.levelsUI.get();
        } else {
            list = &runtime.CreateObject("Levels").AddComponent<LevelsUI>();
        }
        EXPECT_TRUE(list->levelBtns.empty());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, list->DebugName() + c.why));
    }
}

TEST_F(ScreensTest, ALevelButtonFadesAtOnceAndHidesHomeOnlyAtFullCover) {
    GamePlay& play = Begin(4, UserData(3, 0));
    Frames(40);  // the home screen is up
    BuildLevelList(play);
    ShowList(play);
    ASSERT_TRUE(Shown(play.homeUI));
    // The advert is requested within the press itself, before a frame has run.
    play.levelsUI->levelBtns[2]->button()->onClick.Invoke();
    EXPECT_EQ(Requests("show inter"), 1);
    Frames(1);
    EXPECT_TRUE(cover().activeSelf());
    // With the frame above this makes 40 frames, just short of the 0.7 s the cover takes to close,
    // so home must still be up and no level built.
    Frames(39);  // 0.67 s
    EXPECT_TRUE(Shown(play.homeUI));
    EXPECT_FALSE(play.playingData.level);
    // Now 44 frames, about 0.73 s. The cover is full, and the swap from home to level happens
    // behind it.
    Frames(4);  // past 0.7 s
    EXPECT_FALSE(Shown(play.homeUI));
    ASSERT_TRUE(play.playingData.level);
    EXPECT_EQ(play.playingData.levelId, 2);
    EXPECT_FALSE(play.playingData.isBonusLevel);
    EXPECT_FALSE(play.levelsUI->sceneObject().activeSelf());
    EXPECT_TRUE(Shown(play.levelOptionsUI));
    Frames(50);  // 0.8 s to clear
    EXPECT_FALSE(cover().activeSelf());
}

// ---- home, back and play buttons ----

TEST_F(ScreensTest, PlayAsksForNoAdvertHomeAndBackAskThenAct) {
    GamePlay& play = Begin(2);
    Frames(40);
    ButtonOn<PlayBtn>("Play").click();
    EXPECT_EQ(Requests("show inter"), 0);
    RunFade();
    ASSERT_TRUE(play.playingData.level);
    EXPECT_FALSE(Shown(play.homeUI));

    playing(play).playOptions[1]->Click();
    RunFade();
    // A Ref reads false once its object is destroyed, so it can tell a rebuilt level from one that
    // was left in place.
    Ref<Level> before = play.playingData.level;
    ButtonOn<BackButton>("Back").click();
    EXPECT_EQ(Requests("show inter"), 1);
    RunFade();
    EXPECT_FALSE(before);  // rebuilt at its option picker
    EXPECT_TRUE(Shown(play.levelOptionsUI));
    // Back stays on the same level; it returns to the option picker and does not move to another
    // level.
    EXPECT_EQ(play.playingData.levelId, 0);

    ButtonOn<HomeBtn>("Home").click();
    // The log is not cleared in between, so this counts the request from Back as well.
    EXPECT_EQ(Requests("show inter"), 2);
    RunFade();
    EXPECT_FALSE(play.playingData.level);
    EXPECT_TRUE(Shown(play.homeUI));
}

TEST_F(ScreensTest, TheVersionLabelFollowsItsPrefix) {
    Text& label = runtime.CreateObject("Version").AddComponent<Text>();
    label.sceneObject().AddComponent<VersionText>();
    Frames(1);
    EXPECT_EQ(label.text, "version " + std::string(Platform::version));
}

// ---- skip ----

TEST_F(ScreensTest, SkipDoesNothingOnABonusLevelOrTheLastLevel) {
    GamePlay& play = Begin(3, UserData(2, 0), 1);
    SkipBtn& skip = ButtonOn<SkipBtn>("Skip");
    for (bool bonus : {true, false}) {
        SCOPED_TRACE(bonus ? "bonus level" : "last level");
        // The bonus level has index 0, and index 2 is the last of the three regular levels.
        play.Play(bonus ? 0 : 2, bonus, std::nullopt);
        Ref<Level> copy = play.playingData.level;
        skip.click();
        EXPECT_EQ(Requests("show reward"), 0);
        // The level copy is still alive, so the press did not rebuild it either.
        EXPECT_TRUE(copy);
        EXPECT_EQ(progress(), UserData(2, 0));
        EXPECT_FALSE(play.levelsUI->sceneObject().activeSelf());
    }
}

TEST_F(ScreensTest, SkipWhileReplayingAnOlderLevelOpensTheLevelListWithoutAnAdvert) {
    GamePlay& play = Begin(4, UserData(3, 0));
    // Level 1 lies below the stored progress of 3, so it has been completed and there is nothing
    // to skip.
    play.Play(1, false, std::nullopt);
    ButtonOn<SkipBtn>("Skip").click();
    EXPECT_TRUE(play.levelsUI->sceneObject().activeSelf());
    EXPECT_EQ(Requests("show reward"), 0);
    EXPECT_EQ(play.playingData.levelId, 1);
    EXPECT_EQ(progress(), UserData(3, 0));
}

TEST_F(ScreensTest, ABoughtSkipCountsTheLevelAndStartsTheNextWithoutAFade) {
    GamePlay& play = Begin(10, UserData(7, 0));
    // With this set, the reward is granted during the call, so the results can be read right after
    // the click without an advert. The request line is still logged.
    bridge().ignoreAds = true;
    play.Play(7, false, std::nullopt);
    SkipBtn& skip = ButtonOn<SkipBtn>("Skip");
    skip.click();
    // The button keeps the data of the level it was pressed on, while the controller has already
    // moved on to level 8.
    EXPECT_EQ(skip.playingData.levelId, 7);
    EXPECT_EQ(Requests("show reward"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "analytics event skip_lvl_007"));
    EXPECT_EQ(play.playingData.levelId, 8);
    EXPECT_EQ(progress(), UserData(8, 0));
    EXPECT_EQ(SaveLoadSystem::Load<UserData>(UserData::Key, ""), UserData(8, 0));
    // One frame would be enough for a fade to bring up the cover, as it does after a level button.
    Frames(1);
    EXPECT_FALSE(cover().activeSelf());
}

// ---- hint ----

TEST_F(ScreensTest, ABoughtHintCannotBeBoughtAgainAndAnOpenHintHidesTheButton) {
    GamePlay& play = Begin(5, UserData(4, 0));
    bridge().ignoreAds = true;
    // Level 4 has two options, and the hint goes to the second. It is added to the template before
    // Play, which works on a copy.
    SceneObject& hint = runtime.CreateObject("Hint", parts[4][1].playScene);
    hint.SetActive(false);
    parts[4][1].option->hint = &hint;
    play.Play(4, false, std::nullopt);
    playing(play).playOptions[1]->Click();
    RunFade();
    HintBtn& btn = *play.hintBtn;
    ASSERT_TRUE(Shown(btn.sceneObject()));
    ASSERT_TRUE(btn.button()->interactable);

    btn.button()->onClick.Invoke();
    EXPECT_TRUE(playing(play).HintOpened());
    EXPECT_TRUE(Shown(btn.sceneObject()));
    // A bought hint leaves the button visible but dead, so a second press cannot pay twice.
    EXPECT_FALSE(btn.button()->interactable);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "analytics event hint_004"));

    // The next check sees the open hint and takes the button away altogether.
    btn.Check();
    EXPECT_FALSE(Shown(btn.sceneObject()));

    FinishPlay(play);  // the next option's hint is not open: the button is back, pressable
    playing(play).playOptions[0]->Click();
    RunFade();
    EXPECT_TRUE(Shown(btn.sceneObject()));
    EXPECT_TRUE(btn.button()->interactable);
}

// ---- next ----

TEST_F(ScreensTest, NextAsksForAnInterstitialOnlyFromTheLevelIndexTheRemoteSettingsName) {
    struct Case {
        int progress;
        int requests;
    };
    // The level just finished is progress minus one: progress 3 finished index 2, below the
    // setting of 3, while progress 4 finished index 3 and reaches it.
    const Case cases[] = {{3, 0}, {4, 1}};
    GamePlay& play = Begin(6);
    GameConfig::SetLevelShowInters(3);
    NextLevelBtn& next = ResultScreen(play);
    for (const Case& c : cases) {
        SCOPED_TRACE("progress " + std::to_string(c.progress));
        // Clears the earlier requests so that the count belongs to this case.
        log.Clear();
        progress() = UserData(c.progress, 0);
        play.Play(c.progress - 1, false, std::nullopt);
        // The press in the previous case closed the result screen, so it is opened again for each
        // one.
        play.completedUI->Show();
        next.click();
        EXPECT_EQ(Requests("show inter"), c.requests);
        EXPECT_EQ(play.playingData.levelId, c.progress);
        EXPECT_FALSE(Shown(play.completedUI->sceneObject()));
    }
}

TEST_F(ScreensTest, NextAfterTheLastLevelOpensThePrepareUpdatePanel) {
    GamePlay& play = Begin(2, UserData(2, 0));
    // Both levels are completed, so the progress of 2 points past the last index and there is no
    // next level to start.
    play.Play(1, false, std::nullopt);
    NextLevelBtn& next = ResultScreen(play);
    next.click();
    RunFade();
    EXPECT_TRUE(Shown(play.prepareUpdateUI));
    EXPECT_TRUE(Shown(play.homeUI));
    EXPECT_FALSE(play.playingData.level);
    EXPECT_FALSE(Shown(play.completedUI->sceneObject()));
}

TEST_F(ScreensTest, NextWaitsForTheRatingPromptAndAsksAtTheFirstLookAfterItCloses) {
    GamePlay& play = Begin(4, UserData(2, 0));
    SceneObject& prompt = runtime.CreateObject("Rate");
    // Hidden first, so that finding it active after the press proves that the question was asked.
    prompt.SetActive(false);
    play.rateGame = &prompt.AddComponent<OpeningPrompt>();
    play.Play(1, false, std::nullopt);
    NextLevelBtn& next = ResultScreen(play);
    next.click();
    EXPECT_TRUE(prompt.activeSelf());
    // The prompt stays open for these frames, and neither the advert nor the next level may come.
    Frames(10);
    EXPECT_EQ(Requests("show inter"), 0);
    EXPECT_EQ(play.playingData.levelId, 1);
    prompt.SetActive(false);
    Frames(7);  // 0.28 s since the press: the next look is not yet due
    EXPECT_EQ(Requests("show inter"), 0);
    // 10, 7 and 2 frames make 19, about 0.32 s since the press.
    Frames(2);  // past 0.3 s
    EXPECT_EQ(Requests("show inter"), 1);
    EXPECT_EQ(play.playingData.levelId, 2);
}

// ---- bonus offer ----

class BonusOfferTest : public ScreensTest {
protected:
    /// Level 3 just completed with the offer due after it (progress 4, offset 4), and a Next press.
    GamePlay& Offer(int bonusProgress = 0) {
        // One bonus level exists, as template 6, so a bonus progress of 0 leaves one to offer and
        // 1 leaves none.
        GamePlay& play = Begin(6, UserData(4, bonusProgress), 1);
        GameConfig::SetLevelBonusOffset(4);
        SceneObject& icon = runtime.CreateObject("Icon", &play.levelBonusUI->sceneObject());
        icon.AddComponent<RectTransform>();
        play.levelBonusUI->levelIcon = &icon.AddComponent<Image>();
        play.Play(3, false, std::nullopt);
        ResultScreen(play).click();
        return play;
    }
};

TEST_F(BonusOfferTest, OpensInsteadOfTheNextLevelWithThePictureSizedToItsHeight) {
    GamePlay& play = Offer();
    EXPECT_TRUE(Shown(play.levelBonusUI->sceneObject()));
    EXPECT_FALSE(play.playingData.level);
    EXPECT_FALSE(Shown(play.completedUI->sceneObject()));
    Image& icon = *play.levelBonusUI->levelIcon;
    EXPECT_EQ(icon.sprite.get(), levels[6]->GetStartSprites()[0].get());  // bonus template 6: option 0 shows picture 0
    // The wide picture is 300 by 150. At a height of 960 its 2:1 shape gives a width of 1920.
    EXPECT_EQ(icon.GetComponent<RectTransform>()->sizeDelta, Vec2(1920, 960));
    EXPECT_TRUE(play.levelBonusUI->ignoreCallback);
}

TEST_F(BonusOfferTest, DecliningGoesOnAsANextPressWithoutAnOffer) {
    GamePlay& play = Offer();
    play.levelBonusUI->_noThanks();
    EXPECT_FALSE(Shown(play.levelBonusUI->sceneObject()));
    EXPECT_FALSE(play.levelBonusUI->ignoreCallback);
    EXPECT_EQ(Requests("show inter"), 1);  // level index 3 finished: the default pacing asks
    // The next level is there without a frame having run, so this path uses no fade.
    ASSERT_TRUE(play.playingData.level);
    EXPECT_EQ(play.playingData.levelId, 4);
    EXPECT_FALSE(play.playingData.isBonusLevel);
}

TEST_F(BonusOfferTest, DecliningStillWaitsForTheRatingPrompt) {
    GamePlay& play = Begin(6, UserData(4, 0), 1);
    GameConfig::SetLevelBonusOffset(4);
    SceneObject& prompt = runtime.CreateObject("Rate");
    prompt.SetActive(false);
    // The prompt is put in before the Next press, but it opens only once the offer has been
    // declined.
    play.rateGame = &prompt.AddComponent<OpeningPrompt>();
    play.Play(3, false, std::nullopt);
    ResultScreen(play).click();
    play.levelBonusUI->_noThanks();  // the result screen and its Next button are hidden now
    EXPECT_TRUE(prompt.activeSelf());
    EXPECT_FALSE(play.playingData.level);
    prompt.SetActive(false);
    // 20 frames are about 0.33 s, enough for the look that comes every 0.3 s. The wait must keep
    // running although the button that began it is hidden.
    Frames(20);
    ASSERT_TRUE(play.playingData.level);
    EXPECT_EQ(play.playingData.levelId, 4);
}

TEST_F(BonusOfferTest, ABoughtBonusLevelSkipsTheRestOfTheNextFlow) {
    GamePlay& play = Offer();
    bridge().ignoreAds = true;
    play.levelBonusUI->_play();
    EXPECT_EQ(Requests("show reward"), 1);
    // Buying the bonus level replaces the Next press, so no interstitial is asked for on top of
    // the rewarded advert.
    EXPECT_EQ(Requests("show inter"), 0);
    ASSERT_TRUE(play.playingData.level);
    EXPECT_TRUE(play.playingData.isBonusLevel);
    EXPECT_EQ(play.playingData.levelId, 0);
    EXPECT_FALSE(Shown(play.levelBonusUI->sceneObject()));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "analytics event bonus_lvl_000"));
    EXPECT_TRUE(play.levelBonusUI->ignoreCallback);  // kept until the next offer replaces it
}

TEST_F(BonusOfferTest, WithNoBonusLevelLeftTheOfferIsSkipped) {
    GamePlay& play = Offer(1);
    EXPECT_FALSE(Shown(play.levelBonusUI->sceneObject()));
    EXPECT_FALSE(play.levelBonusUI->ignoreCallback);
    ASSERT_TRUE(play.playingData.level);
    // The flow goes straight on to level 4 in the same press, as if no offer were due.
    EXPECT_EQ(play.playingData.levelId, 4);
}

// ---- item chooser ----

TEST_F(ScreensTest, TheItemChooserNumbersItsItemsAndABoughtItemStartsTheFirstOption) {
    GamePlay& play = Begin(3, UserData(2, 0));
    bridge().ignoreAds = true;
    BuildItemButtons(play);
    // The choices go on the template before Play, so the copy being played has them and the
    // chooser opens.
    GiveItems(*levels[2]);
    play.Play(2, false, std::nullopt);
    ASSERT_TRUE(Shown(play.chooseItemUI->sceneObject()));
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("item button " + std::to_string(k));
        ItemBtn& item = *play.chooseItemUI->itemBtns[k];
        // Number 0 means no item, so button k stands for item k + 1 and shows that picture.
        EXPECT_EQ(item.itemId, k + 1);
        EXPECT_TRUE(item.sceneObject().activeSelf());
        EXPECT_EQ(item.chooseItemUI.get(), play.chooseItemUI.get());
        EXPECT_EQ(item.iconImg->sprite.get(), pictures[k + 1].get());
    }
    // Items 1 and 2 show the tall and the square picture: 450 high, widths in proportion.
    EXPECT_EQ(play.chooseItemUI->itemBtns[0]->iconImg->GetComponent<RectTransform>()->sizeDelta, Vec2(112.5f, 450));
    EXPECT_EQ(play.chooseItemUI->itemBtns[1]->iconImg->GetComponent<RectTransform>()->sizeDelta, Vec2(450, 450));

    // The second button, so the level must end up with item 2.
    play.chooseItemUI->itemBtns[1]->button()->onClick.Invoke();
    EXPECT_EQ(Requests("show reward"), 1);
    EXPECT_FALSE(Shown(play.chooseItemUI->sceneObject()));
    EXPECT_EQ(playing(play).itemId(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "analytics event item_rw_002"));
    RunFade();
    // Buying an item also starts the first option, without a click on the option picker.
    EXPECT_TRUE(playing(play).playScenes[0]->activeSelf());
}

TEST_F(ScreensTest, ClosingTheChooserLeavesTheLevelAtItsOptionPickerWithNoItem) {
    GamePlay& play = Begin(1);
    BuildItemButtons(play);
    GiveItems(*levels[0]);
    play.Play(0, false, std::nullopt);
    // Closing needs no advert and no frame; the item number stays 0 and the option picker is
    // already there to use.
    play.chooseItemUI->Close();
    EXPECT_FALSE(Shown(play.chooseItemUI->sceneObject()));
    EXPECT_EQ(playing(play).itemId(), 0);
    EXPECT_TRUE(Shown(play.levelOptionsUI));
    EXPECT_EQ(Requests("show reward"), 0);
}

TEST_F(ScreensTest, TheChooserLeavesTheCollapsibleBannerAloneUnlessTheRemoteSettingsSayOtherwise) {
    ScriptedMobileAds sdk;
    GameConfig::SetCollapseCallDelay(0);
    // The advert facade is put together by hand here, with no play scene, so that the banner's
    // state can be followed directly.
    SceneObject& services = runtime.CreateObject("Services");
    auto& facade = services.AddComponent<VEXA::BridgeController>();
    VEXA::GAManager& ga = services.AddComponent<VEXA::GAManager>();
    facade._GAManager = &ga;
    VEXA::GA_CollapsibleBanner& banner = services.AddComponent<VEXA::GA_CollapsibleBanner>();
    ga.collapsibleBanner = &banner;
    ga.inited = true;
    banner.gaManager = &ga;
    SceneObject& panel = runtime.CreateObject("ChooseItem");
    panel.SetActive(false);
    ChooseItemUI& chooser = panel.AddComponent<ChooseItemUI>();

    for (bool leaveAlone : {true, false}) {
        SCOPED_TRACE(leaveAlone ? "banner left alone" : "banner hidden while choosing");
        GameConfig::SetChooseItemAdsBanner(leaveAlone);
        ga.ShowBanner();
        // Raises the event the ad library would send when a banner has loaded; the banner counts
        // as showing from then on.
        sdk.banners.back()->loaded.Raise();
        ASSERT_TRUE(banner.isShowing);
        // Taken before the chooser opens, so that a banner requested on closing shows up as one
        // more.
        const size_t requested = sdk.banners.size();

        chooser.SetData({pictures[1], pictures[2]});
        EXPECT_EQ(banner.isShowing, leaveAlone);
        // Checks the library's side too, so the flag and the real banner cannot drift apart.
        EXPECT_EQ(sdk.banners.back()->visible, leaveAlone);
        chooser.Close();
        EXPECT_EQ(sdk.banners.size(), leaveAlone ? requested : requested + 1);  // closing asks for a fresh banner
    }
}

TEST_F(ScreensTest, WithNoRewardedAdvertReadyTheNoticeShowsAndNothingElseChanges) {
    GamePlay& play = Begin(3, UserData(1, 0));
    BuildItemButtons(play);
    GiveItems(*levels[1]);
    SceneObject& hint = runtime.CreateObject("Hint", parts[1][1].playScene);
    hint.SetActive(false);
    parts[1][1].option->hint = &hint;
    play.Play(1, false, std::nullopt);
    // Kept to show later that the failed skip left this very copy in play.
    Ref<Level> copy = play.playingData.level;

    play.chooseItemUI->itemBtns[0]->button()->onClick.Invoke();
    EXPECT_TRUE(Shown(play.noAdsUI));
    EXPECT_TRUE(Shown(play.chooseItemUI->sceneObject()));
    // The item is not granted without the advert, and the chooser stays open for another try.
    EXPECT_EQ(playing(play).itemId(), 0);
    // The notice is closed by hand after each attempt, so the next check sees a fresh one.
    play.noAdsUI->SetActive(false);
    play.chooseItemUI->Close();

    ButtonOn<SkipBtn>("Skip").click();
    EXPECT_TRUE(Shown(play.noAdsUI));
    EXPECT_EQ(progress(), UserData(1, 0));
    EXPECT_TRUE(copy);
    play.noAdsUI->SetActive(false);

    playing(play).playOptions[1]->Click();
    RunFade();
    // Two presses, because a failed request must leave the button able to ask again.
    for (int press = 0; press < 2; ++press) {
        play.hintBtn->button()->onClick.Invoke();
        EXPECT_TRUE(Shown(play.noAdsUI));
        EXPECT_FALSE(playing(play).HintOpened());
        EXPECT_TRUE(play.hintBtn->button()->interactable);
        play.noAdsUI->SetActive(false);
    }
    // One request for the item, one for the skip and two for the hint.
    EXPECT_EQ(Requests("show reward"), 4);
}

// ---- result screen ----

TEST_F(ScreensTest, TheResultScreenOpensWithConfettiAndItsSoundAndClosesWithoutThem) {
    GamePlay& play = Begin(1);
    play.completePS = &runtime.CreateObject("Confetti").AddComponent<ParticleEffect>();
    // A long, non-silent clip, so it cannot have run out when the test asks right after the screen
    // opens.
    const std::vector<float> samples(kMixRate * 2, 0.1f);
    play.completedUI->confettiClip = Asset<AudioClip>("confetti", std::make_shared<const AudioClip>("confetti", SampleBuffer(samples)));
    auto confettiPlaying = [&] {
        // Searches all audio sources for the clip, so the test need not know which one plays it.
        for (AudioSource* source : FindObjectsOfType<AudioSource>())
            if (source->clip == play.completedUI->confettiClip.shared() && source->isPlaying()) return true;
        return false;
    };
    play.completedUI->Show();
    EXPECT_TRUE(Shown(play.completedUI->sceneObject()));
    EXPECT_TRUE(play.completePS->isPlaying());
    EXPECT_TRUE(confettiPlaying());
    play.completedUI->Close();
    EXPECT_FALSE(Shown(play.completedUI->sceneObject()));
    EXPECT_FALSE(play.completePS->isPlaying());
}

}  // namespace
