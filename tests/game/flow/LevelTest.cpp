/*
 * Drives a level through its options, from click and fade to the delayed finish, and checks the
 * small components that count events or report completion. Most tests start a play through the
 * play controller and then read the level's state and the shared in-game interface. Others build
 * the component alone, without a play scene. Delays are measured in frames, 60 to the second, and
 * RunFade must pass after a click before the option's scene can be checked.
 */
#include "FlowRig.h"
#include "game/flow/CheGoLvl.h"
#include "game/flow/CompleteChecker.h"
#include "game/flow/EventCounter.h"
#include "game/flow/LevelHintCheck.h"
#include "game/flow/Tut.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace flowtest {
namespace {

// The manager field calls StartUp while the fixture is being constructed, so test bodies can open
// a play scene straight away.
class LevelTest : public FlowRig {
protected:
    /// The play controller over one two-option template, with that level playing.
    Level& PlayOne() {
        GamePlay& play = PlayScene({&LevelTemplate(2)});
        play.Play(0, false, std::nullopt);
        Frames(1);
        return *play.playingData.level;
    }

    GameManager& manager = StartUp();
};

// Each listener looks at options 0 and 2 together, so "0 all" can only come out if option 2 was
// marked before the event of option 0 ran. The ids are given as 2, 7, 0, yet the events come in
// option order, and 7, which no option has, is passed over.
TEST_F(LevelTest, PlayedOptionsAreAllMarkedBeforeTheirEventsRun) {
    GamePlay& play = PlayScene({&LevelTemplate(3)});
    std::vector<std::string> seen;
    play.Play(0, false, std::nullopt);
    Level& level = playing(play);
    for (int i = 0; i < 3; ++i)
        level.playOptions[i]->onPlayedEvt.AddListener([&, i] {
            seen.push_back(std::to_string(i) + (level.playOptions[0]->played() && level.playOptions[2]->played() ? " all" : " some"));
        });
    level.SetPlayedOptions({2, 7, 0});
    EXPECT_EQ(seen, (std::vector<std::string>{"0 all", "2 all"}));
    EXPECT_FALSE(level.playOptions[1]->played());
    EXPECT_FALSE(level.playOptions[2]->zoomPoint->activeSelf());
}

TEST_F(LevelTest, APlayedOptionChosenAgainOnlyRunsTheRestOfItsClick) {
    Level& level = PlayOne();
    level.SetPlayedOptions({0});
    int pressed = 0;
    level.playOptions[0]->onPressEvt.AddListener([&] { ++pressed; });
    level.playOptions[0]->Click();
    RunFade();
    // The playing id is 0 even when nothing has been chosen, so it proves little alone; the play
    // scene that stays off shows that no play began.
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(level.playingId(), 0);
    EXPECT_FALSE(level.playScenes[0]->activeSelf());
    EXPECT_TRUE(level.playOptions[1]->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(level.playOptions[0]->sceneObject().localScale().x, 4);  // the zoom still runs
}

TEST_F(LevelTest, AnOptionOfAnotherLevelIsNotPlayed) {
    Level& level = PlayOne();
    SceneObject& stray = runtime.CreateObject("Stray");
    LevelOption& option = stray.AddComponent<LevelOption>();
    level.PlayOption(option);
    RunFade();
    EXPECT_TRUE(level.playOptions[0]->sceneObject().activeSelf());
    EXPECT_EQ(level.playingId(), 0);
}

// Entry 0 of chooseObjs is the scene picture, so item numbers start at 1 and match the list index.
// Selecting an item switches the others off. The second argument decides whether the option's
// press event runs as well: not for false, once for true.
TEST_F(LevelTest, SelectItemShowsOnlyThatItemAndStartsNothing) {
    SceneObject& root = runtime.CreateObject("Level with items");
    Level& level = root.AddComponent<Level>();
    std::vector<SpriteRenderer*> pictures;
    for (const char* name : {"Scene", "Item 1", "Item 2"}) {
        pictures.push_back(&runtime.CreateObject(name, &root).AddComponent<SpriteRenderer>());
        level.chooseObjs.push_back(pictures.back());
    }
    // Off beforehand, so that a selection which wrongly switched entry 0 on would show.
    pictures[0]->sceneObject().SetActive(false);
    SceneObject& optionObject = runtime.CreateObject("Option 0", &root);
    LevelOption& option = optionObject.AddComponent<LevelOption>();
    level.playOptions.push_back(&option);
    int pressed = 0;
    option.onPressEvt.AddListener([&] { ++pressed; });

    level.SelectItem(2, false);
    EXPECT_FALSE(pictures[1]->sceneObject().activeSelf());
    EXPECT_TRUE(pictures[2]->sceneObject().activeSelf());
    EXPECT_FALSE(pictures[0]->sceneObject().activeSelf());  // entry 0 is never switched
    EXPECT_EQ(level.itemId(), 2);
    EXPECT_EQ(pressed, 0);

    level.SelectItem(1, true);
    EXPECT_TRUE(pictures[1]->sceneObject().activeSelf());
    EXPECT_FALSE(pictures[2]->sceneObject().activeSelf());
    EXPECT_EQ(pressed, 1);
}

TEST_F(LevelTest, WinAndPlayedMarksSwitchPicturesAndTheTapArea) {
    LevelOption* option = nullptr;
    BoxCollider2D* box = nullptr;
    SceneObject *start = nullptr, *win = nullptr, *zoom = nullptr;
    {
        // The option is completed while the scope is open. Its zoom point gets a position only
        // after the component is added, yet the collider has the right offset as soon as the scope
        // closes, with no frame in between.
        Runtime::BuildScope scope(runtime);
        SceneObject& object = runtime.CreateObject("Option");
        box = &object.AddComponent<BoxCollider2D>();
        option = &object.AddComponent<LevelOption>();
        option->startObj = start = &runtime.CreateObject("Start", &object);
        option->winObj = win = &runtime.CreateObject("Win", &object);
        option->zoomPoint = zoom = &runtime.CreateObject("Zoom", &object);
        win->SetActive(false);
        zoom->SetLocalPosition({0.25f, -0.5f, 0});
    }
    BoxCollider2D& col = *box;
    EXPECT_FLOAT_EQ(col.offset().x, 0.25f);  // the tap area centres on the zoom point
    EXPECT_FLOAT_EQ(col.offset().y, -0.5f);
    option->_win();
    EXPECT_FALSE(col.enabled());
    EXPECT_FALSE(start->activeSelf());
    EXPECT_TRUE(win->activeSelf());
    EXPECT_FALSE(zoom->activeSelf());

    // Switched on again so that the last collider check cannot pass merely on what the first win
    // left behind.
    col.SetEnabled(true);
    option->AlreadyPlayed();
    option->_win();  // nothing once played
    EXPECT_FALSE(col.enabled());
    EXPECT_TRUE(option->played());
}

TEST_F(LevelTest, HintsOfTheCurrentOption) {
    Level& level = PlayOne();
    SceneObject& hint = runtime.CreateObject("Hint", level.playScenes[1].get());
    hint.SetActive(false);
    level.playOptions[1]->hint = &hint;
    // Keeps the hint closed when the option opens, which is the state in which the hint button is
    // offered.
    level.playOptions[1]->showHint = false;
    level.playOptions[1]->Click();
    RunFade();
    EXPECT_FALSE(level.HintOpened());
    EXPECT_TRUE(Shown(GamePlay::instance()->hintBtn->sceneObject()));
    level.ShowHint();
    EXPECT_TRUE(level.HintOpened());
    EXPECT_TRUE(hint.activeSelf());
    // The in-game interface is opened again so that the button is decided anew with the hint
    // already showing.
    GamePlay::instance()->OpenInGameUI();
    EXPECT_FALSE(Shown(GamePlay::instance()->hintBtn->sceneObject()));  // nothing to buy once it shows
}

// The marker and the analytics event come at once, while the option is recorded as played only
// after the delay. Had the second call with no delay been accepted, the option would be in
// playedIds long before frame 59.
TEST_F(LevelTest, FinishPlayShowsTheMarkerReportsAndFinishesAfterTheDelayOnce) {
    Level& level = PlayOne();
    level.playOptions[0]->Click();
    RunFade();
    level._finishPlay(1.0f);
    level._finishPlay(0.0f);  // a finish is already on its way
    EXPECT_TRUE(Shown(GamePlay::instance()->completedObj));
    // One copy of the log, so that both iterators given to std::count belong to the same
    // container.
    const std::vector<LogLine> lines = log.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), LogLine{LogLevel::Info, "analytics event level_completed_000"}), 1);
    // One second is 60 frames: 59 stop just short of it and two more pass it.
    Frames(59);
    EXPECT_TRUE(level.playedIds().empty());
    Frames(2);
    EXPECT_EQ(level.playedIds(), std::vector<int>{0});
}

TEST_F(LevelTest, TheCompletionMarkOfAFinishedOptionGoesWhenTheNextPlayStarts) {
    Level& level = PlayOne();
    GamePlay& play = *GamePlay::instance();
    level.playOptions[1]->Click();
    RunFade();
    level._finishPlay(0.0f);
    ASSERT_TRUE(Shown(play.completedObj));
    Frames(2);   // the play ends
    RunFade();   // and the level is rebuilt under the fade
    ASSERT_TRUE(play.playingData.level);
    // Taken afresh from playingData because the finished play has been replaced by a new level
    // object; the earlier reference must not be used from here on.
    Level& rebuilt = *play.playingData.level;
    rebuilt.playOptions[0]->Click();
    RunFade();
    EXPECT_EQ(rebuilt.playingId(), 0);
    EXPECT_FALSE(Shown(play.completedObj));
}

// The check works on a bare template, with no play running. Option 1 gets its hint first, so the
// report must name option 0 by index and description. Once both have one, the result is empty.
TEST_F(LevelTest, TheContentCheckNamesTheFirstOptionWithoutAHint) {
    Level& level = LevelTemplate(2);
    level.playOptions[0]->desciption = "Pull the plug";
    level.playOptions[1]->hint = &runtime.CreateObject("Hint", level.playScenes[1].get());
    const std::optional<std::string> problem = LevelHintCheck::Problem(level.sceneObject());
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, level.sceneObject().name() + ": option 0 (\"Pull the plug\") has no hint");
    level.playOptions[0]->hint = &runtime.CreateObject("Hint", level.playScenes[0].get());
    EXPECT_FALSE(LevelHintCheck::Problem(level.sceneObject()));
}

// With require at 3, the first check runs onFirstCheckEvt, the second only counts, and the third
// runs completeEvt and shows the marker. The play itself ends 120 frames later, which 119 and then
// 2 frames enclose, and it is the option being played, 1, that is recorded.
TEST_F(LevelTest, CompleteCheckerFinishesTwoSecondsAfterTheRequiredCount) {
    Level& level = PlayOne();
    level.playOptions[1]->Click();
    RunFade();
    CompleteChecker* checker = nullptr;
    {
        Runtime::BuildScope scope(runtime);
        checker = &runtime.CreateObject("Checker", &level.sceneObject()).AddComponent<CompleteChecker>();
        checker->require = 3;
    }
    int first = 0, completed = 0;
    checker->onFirstCheckEvt.AddListener([&] { ++first; });
    checker->completeEvt.AddListener([&] { ++completed; });
    checker->_check();
    checker->_check();
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(Shown(GamePlay::instance()->completedObj));
    checker->_check();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Shown(GamePlay::instance()->completedObj));
    checker->_check();  // past the count: only counts
    EXPECT_EQ(checker->current(), 4);
    EXPECT_EQ(completed, 1);
    Frames(119);
    EXPECT_TRUE(level.playedIds().empty());
    Frames(2);
    EXPECT_EQ(level.playedIds(), std::vector<int>{1});
}

// With maxCount at 2, the second count fires and the third stays silent. Switching the object off
// and on sets the count back to 0 and lets it fire again, which makes two in all.
TEST_F(LevelTest, EventCounterFiresAtItsCountOncePerEnabling) {
    SceneObject& object = runtime.CreateObject("Counter");
    EventCounter* counter = nullptr;
    {
        Runtime::BuildScope scope(runtime);
        counter = &object.AddComponent<EventCounter>();
        counter->maxCount = 2;
    }
    int fired = 0;
    counter->onCompletedEvt.AddListener([&] { ++fired; });
    counter->_count();
    EXPECT_EQ(fired, 0);
    counter->_count();
    counter->_count();
    EXPECT_EQ(fired, 1);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(counter->current(), 0);
    counter->_count();
    counter->_count();
    EXPECT_EQ(fired, 2);
}

// The two piece lists run in parallel: entry i of one is swapped for entry i of the other, so they
// need the same length. Layer changes reach the axe's child as well as the axe, which is why the
// blade is checked too.
TEST_F(LevelTest, CheGoLvlSplitsEachPieceThenFinishes) {
    SceneObject& axe = runtime.CreateObject("Axe");
    Rigidbody2D& body = axe.AddComponent<Rigidbody2D>();
    HingeJoint2D& joint = axe.AddComponent<HingeJoint2D>();
    SceneObject& blade = runtime.CreateObject("Blade", &axe);
    CheGoLvl& level = runtime.CreateObject("Wood").AddComponent<CheGoLvl>();
    level.axeJoint = &joint;
    for (int i = 0; i < 3; ++i) {
        level.cacKhucGoChuaChe.push_back(&runtime.CreateObject("Whole " + std::to_string(i)));
        SceneObject& split = runtime.CreateObject("Split " + std::to_string(i));
        split.SetActive(false);
        level.cacKhucGoChe.push_back(&split);
    }
    int finished = 0;
    level.finishEvt.AddListener([&] { ++finished; });

    body.SetVelocity({1, 3});
    level._goBiTach();
    EXPECT_EQ(axe.layer(), 12);
    EXPECT_EQ(blade.layer(), 12);
    EXPECT_FLOAT_EQ(body.velocity().y, 0);  // a rising axe stops
    body.SetVelocity({0, -3});
    level._goBiTach();
    EXPECT_FLOAT_EQ(body.velocity().y, -3);  // a falling one keeps going

    // Each round swaps one pair and turns the joint off until _chatXong1 turns it on again. After
    // three rounds no pair is left, so finishEvt has not run yet; the fourth _tiepTheo runs it and
    // leaves the index at 3.
    for (int i = 0; i < 3; ++i) {
        level._tiepTheo();
        EXPECT_EQ(blade.layer(), 7);
        EXPECT_FALSE(joint.enabled());
        EXPECT_FALSE(level.cacKhucGoChuaChe[i]->activeSelf());
        EXPECT_TRUE(level.cacKhucGoChe[i]->activeSelf());
        level._chatXong1();
        EXPECT_TRUE(joint.enabled());
    }
    EXPECT_EQ(finished, 0);
    level._tiepTheo();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(level.currentSplitId(), 3);
}

// The line starts at the object itself and then visits its children in order, in world positions.
// From (1, 1), child A at local (1, 0) gives x = 2 and child B at local (1, 2) gives y = 3. The
// children are added after the component, so the path must be read no earlier than the frame that
// follows.
TEST_F(LevelTest, TutDrawsItsPathThroughItselfAndItsChildren) {
    SceneObject& path = runtime.CreateObject("Path");
    path.SetPosition({1, 1, 0});
    LineRenderer& line = runtime.CreateObject("Line").AddComponent<LineRenderer>();
    Tut& tut = path.AddComponent<Tut>();
    tut.lineRenderer = &line;
    runtime.CreateObject("A", &path).SetLocalPosition({1, 0, 0});
    runtime.CreateObject("B", &path).SetLocalPosition({1, 2, 0});
    Frames(1);
    ASSERT_EQ(line.positionCount(), 3);
    EXPECT_FLOAT_EQ(line.GetPosition(0).x, 1);
    EXPECT_FLOAT_EQ(line.GetPosition(1).x, 2);
    EXPECT_FLOAT_EQ(line.GetPosition(2).y, 3);
}

// The result has one entry for each option, null where the start object has no picture, so an
// index in it is still the option's index.
TEST_F(LevelTest, StartPicturesComeFromEachOptionsStartObject) {
    Level& level = PlayOne();
    auto sprite = std::make_shared<Sprite>();
    level.playOptions[1]->startObj->AddComponent<SpriteRenderer>().sprite = sprite;
    std::vector<Level::Picture> pictures = level.GetStartSprites();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0], nullptr);
    EXPECT_EQ(pictures[1], sprite);
}

}  // namespace
}  // namespace flowtest
