/*
 * Drives the game one frame at a time as a state machine: Poll counts the frame, lets Advance take
 * the flow decision when the bot has nothing left to send, then has either the random drags or the
 * bot emit pointer input. Each option passes through Picker, Option, an optional Random and
 * Playing; option 0 leads on to Result and Next, the others back to Picker. The copy_ reference
 * ties these steps together, since a level object that differs from it means the game has rebuilt
 * the level. Every failure goes through Fail and Finish to Done, after which Poll sends nothing.
 */
#include "tools/AutoPlay.h"

#include "game/flow/GameManager.h"
#include "game/flow/GamePlay.h"
#include "game/flow/Level.h"
#include "game/flow/LevelOption.h"
#include "game/flow/SaveLoadSystem.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Runtime.h"
#include "platform/store/StorageHealth.h"
#include "platform/ui/Button.h"
#include "game/screens/ChooseItemUI.h"
#include "game/screens/CompleteUI.h"
#include "game/screens/LevelBonusUI.h"
#include "game/screens/NextLevelBtn.h"
#include "game/screens/PlayBtn.h"

using namespace engine;

namespace {

bool Shown(const Ref<SceneObject>& object) { return object && object->activeInHierarchy(); }

/// No scene-change fade is running, so the screen is what the flow says it is.
bool FadeIdle() {
    // Without a manager, effect or image nothing can be fading, so that counts as idle and does
    // not hold up the flow.
    GameManager* manager = GameManager::instance();
    if (!manager || !manager->changeSceneEffect || !manager->changeSceneEffect->image) return true;
    return !manager->changeSceneEffect->image->sceneObject().activeSelf();
}

/// The first active button below `screen` whose press calls `method`, as the content wires it.
SceneObject* ButtonCalling(SceneObject& screen, std::string_view method) {
    for (Button* button : screen.GetComponentsInChildren<Button>())
        for (const EventCall& call : button->onClick.calls())
            if (call.method && call.method->name() == method) return &button->sceneObject();
    return nullptr;
}

/// What a stage waits for, as a failure reads when it does not come.
std::string NeverCame(int stage) {
    // Indexed by the Stage value, so the order must follow the enum from Home to Next. Done has no
    // entry; Poll rules it out before asking.
    static const char* const kWaits[] = {"the home screen never showed", "the option picker never showed",
                                         "the option's play scene never showed", "the random drags never let go",
                                         "the play never finished",
                                         "the result screen never showed", "the Next button never came within reach"};
    return kWaits[stage];
}

}  // namespace

AutoPlay::AutoPlay(std::filesystem::path botsDir, Report report, Finished finished, std::optional<int> onlyTemplate,
                   std::unique_ptr<RandomDrags> drags)
    : botsDir_(std::move(botsDir)), report_(std::move(report)), finished_(std::move(finished)), drags_(std::move(drags)),
      onlyTemplate_(onlyTemplate) {
    // Skipping Home also skips its setting of levelId_, which the Picker stage then takes from the
    // playing data.
    if (onlyTemplate_) stage_ = Stage::Picker;
}

void AutoPlay::Poll(int64_t frame, std::vector<InputEvent>& out) {
    if (stage_ == Stage::Done) return;
    ++stageFrames_;
    ++levelFrames_;
    if (bot_.finished()) Advance();
    // After random drags a bot's target may be gone (collected, broken off); the play may still end.
    if (stage_ != Stage::Done && !bot_.problem().empty() && !drags_) Fail(bot_.problem());
    // Random play takes the frames it was given; the step's limit counts from its end.
    if (stage_ == Stage::Random && !drags_->done()) stageFrames_ = 0;
    // Tested after Advance, so a step that succeeds on this very frame has already reset the count
    // through Enter. With a limit of 1800, the step fails on its 1801st frame.
    if (stage_ != Stage::Done && stageFrames_ > kStepFrameLimit)
        Fail(NeverCame(static_cast<int>(stage_)) + " (option " + std::to_string(playingOption_) + ")" +
             (aimed_ ? "; " + aimed_->Path() + " never came within reach of a press" : ""));
    if (stage_ == Stage::Random) {
        if (!FadeIdle()) drags_->Stop();  // the play is ending: no press may land on the screen that comes next
        drags_->Poll(frame, out);
    } else if (stage_ != Stage::Done) {
        bot_.Poll(frame, out);
    }
}

void AutoPlay::Enter(Stage stage) {
    stage_ = stage;
    stageFrames_ = 0;
}

void AutoPlay::Advance() {
    GamePlay* play = GamePlay::instance();
    if (!play || !FadeIdle()) return;
    Level* level = play->playingData.level.get();
    // An open overlay uses up the turn: the stage's own step is not tried until the overlay has
    // gone.
    if (stage_ != Stage::Playing && DeclineOverlay(*play)) return;
    switch (stage_) {
        case Stage::Home:
            if (!Shown(play->homeUI)) return;
            levelId_ = GameManager::instance() ? GameManager::instance()->userData.currentLevelId() : 0;
            if (!play->CheckLevel(levelId_, false)) {
                Fail("the saved progress is past the last level; play from a fresh data folder");
                return;
            }
            if (PlayBtn* button = Runtime::Current().FindObjectOfType<PlayBtn>(); button && PressWhenReady(button->sceneObject())) {
                // The level's frame count starts at the press on Play, leaving out the time spent
                // on the home screen.
                levelFrames_ = 0;
                Enter(Stage::Picker);
            }
            return;
        case Stage::Picker:
            // A fresh copy at its option picker: the first one of the level, or the rebuild after a play.
            if (!level || level == copy_.get() || !Shown(play->levelOptionsUI)) return;
            if (onlyTemplate_ && !script_) {
                levelId_ = play->playingData.levelId;
                const GameManager* manager = GameManager::instance();
                // False for a bonus level or one away from the saved counter, so that
                // CompleteLevel does not expect the record to move.
                atCounter_ = !play->playingData.isBonusLevel && manager && manager->userData.currentLevelId() == levelId_;
            }
            // Loaded once per level: the script and nextOption_ survive the rebuilds between
            // options, and PressNext clears the script for the next level.
            if (!script_ && !LoadScript()) return;
            PickOption();
            return;
        case Stage::Option: {
            // A missing level gives an empty list, so the index test below also covers that case
            // and the stage goes on waiting.
            const auto& scenes = level ? level->playScenes : std::vector<Ref<SceneObject>>{};
            if (playingOption_ >= static_cast<int>(scenes.size()) || !Shown(scenes[playingOption_])) return;
            ++played_;
            if (drags_) {
                drags_->Begin(level->sceneObject());
                Enter(Stage::Random);
                return;
            }
            PlayBot(*level);
            return;
        }
        case Stage::Random:
            // A new copy here means the drags alone ended the play, so the bot's actions for this
            // option are not run. In the same copy the bot takes over once the drags are done.
            if (level && level != copy_.get()) {
                if (drags_->idle()) PlayEnded();
            } else if (level && drags_->done()) {
                PlayBot(*level);
            }
            return;
        case Stage::Playing:
            // Advance runs only while the bot is finished, so botRest_ counts idle frames alone.
            // With 300 rest frames the next go starts on the 301st. The go after the drags is the
            // first of three; after the third only the stage's frame limit is left to end the
            // wait.
            if (level && level != copy_.get())
                PlayEnded();
            else if (level && drags_ && botRuns_ < kBotRunsAfterDrags && ++botRest_ > kBotRestFrames)
                PlayBot(*level);
            return;
        case Stage::Result:
            if (play->completedUI && Shown(Ref<SceneObject>(play->completedUI->sceneObject()))) CompleteLevel();
            return;
        case Stage::Next:
            PressNext();
            return;
        case Stage::Done:
            return;
    }
}

// PickOption has already moved nextOption_ past the entry being played, hence the minus one; it
// must have run first. Entering Playing again restarts the frame limit, so each go gets the full
// time.
void AutoPlay::PlayBot(Level& level) {
    bot_.Play(script_->options[nextOption_ - 1].actions, Ref<SceneObject>(level.sceneObject()));
    ++botRuns_;
    botRest_ = 0;
    Enter(Stage::Playing);
}

void AutoPlay::PlayEnded() {
    if (playingOption_ == 0) {
        Enter(Stage::Result);
    } else {
        Enter(Stage::Picker);
        // Looks at the picker in the same frame. This goes one call deep at most, since the Picker
        // stage never leads back to PlayEnded.
        Advance();
    }
}

bool AutoPlay::LoadScript() {
    GamePlay& play = *GamePlay::instance();
    // The path is looked up from the original, not from the copy in play. A single template is an
    // index into allLevels, otherwise levelId_ is one into levelPrefabs.
    const Level& original = onlyTemplate_ ? *play.allLevels.at(*onlyTemplate_) : *play.levelPrefabs.at(levelId_);
    templatePath_ = ContentSystem::Current().templates().PathOf(original.sceneObject());
    const std::filesystem::path file = LevelBotScript::FileFor(botsDir_, templatePath_);
    try {
        script_ = LevelBotScript::Load(file, file.string());
    } catch (const ContentError& e) {
        Fail(std::string("its bot cannot be read: ") + e.what());
        return false;
    }
    nextOption_ = 0;
    return true;
}

void AutoPlay::PickOption() {
    Level& level = *GamePlay::instance()->playingData.level;
    // Option 0 would have led to the result screen, so running out of entries proves it was not
    // among them. Entries 2 and 1, for example, fail here on the third visit, with nextOption_ at
    // 2.
    if (nextOption_ >= script_->options.size()) {
        Fail("its bot never plays option 0, the one that completes it");
        return;
    }
    const int picked = script_->options[nextOption_].option;
    // Only the upper bound needs testing, because the script parser rejects negative options.
    if (picked >= static_cast<int>(level.playOptions.size()) || !level.playOptions[picked]) {
        Fail("its bot plays option " + std::to_string(picked) + ", which the level does not have");
        return;
    }
    LevelOption& option = *level.playOptions[picked];
    // Nothing below changes until the tap is made, so the same option is tried again on the next
    // turn.
    if (!PressWhenReady(option.zoomPoint ? *option.zoomPoint : option.sceneObject())) return;
    playingOption_ = picked;
    botRuns_ = 0;
    ++nextOption_;
    copy_ = &level;
    Enter(Stage::Option);
}

// Needs two looks in a row at the same target, both pressable and less than half a pixel apart. A
// button seen at heights 300, 310 and 310.2 is tapped on the third look. An unpressable look
// clears aimedAt_ and starts the wait over, while aimed_ stays set so that Poll can name the
// target if time runs out.
bool AutoPlay::PressWhenReady(SceneObject& target) {
    std::optional<Vec2> at;
    if (LevelBot::Pressable(target)) at = LevelBot::ScreenPoint(target);
    const bool still = at && aimedAt_ && aimed_.get() == &target && Vec2::Distance(*at, *aimedAt_) < 0.5f;
    aimed_ = &target;
    aimedAt_ = at;
    if (!still) return false;
    bot_.Tap(target);
    aimed_ = {};
    aimedAt_.reset();
    return true;
}

// Handles the first open overlay in list order. It also returns true while the button is still
// settling and after a failure, so the caller leaves the stage alone in both cases.
bool AutoPlay::DeclineOverlay(GamePlay& play) {
    struct Overlay {
        SceneObject* screen;
        const char* closer;  // the event method its declining button calls
    };
    const Overlay overlays[] = {
        {play.noAdsUI.get(), "_close"},
        {play.levelBonusUI ? &play.levelBonusUI->sceneObject() : nullptr, "_noThanks"},
        {play.chooseItemUI ? &play.chooseItemUI->sceneObject() : nullptr, "Close"},
    };
    for (const Overlay& overlay : overlays) {
        if (!overlay.screen || !overlay.screen->activeInHierarchy()) continue;
        if (SceneObject* button = ButtonCalling(*overlay.screen, overlay.closer))
            PressWhenReady(*button);
        else
            Fail(overlay.screen->name() + " is open and has no button that calls " + overlay.closer);
        return true;
    }
    return false;
}

void AutoPlay::CompleteLevel() {
    GamePlay& play = *GamePlay::instance();
    // A level opened away from the progress counter (--level) completes without moving it. The
    // record is written off the frame, so the check waits for that write (the game itself never
    // does: the wait is kept apart from the frame's own time); where nothing can be saved (a full
    // disk, a read-only folder) the progress kept in memory is checked instead.
    const auto flushBegan = engine::FrameTimeRecord::Clock::now();
    SaveLoadSystem::Flush();
    Runtime::Current().Waited(engine::FrameTimeRecord::Clock::now() - flushBegan);
    GameManager* manager = GameManager::instance();
    std::optional<UserData> saved = engine::StorageHealth::Process().failures() > 0 && manager
                                        ? std::optional<UserData>(manager->userData)
                                        : SaveLoadSystem::Load<UserData>(UserData::Key, "");
    // Ids count from 0 and names from 1: finishing id 4, shown as level 5, must leave id 5 saved,
    // which the message calls level 6.
    if (atCounter_ && (!saved || saved->currentLevelId() != levelId_ + 1)) {
        Fail("the progress record was not saved at level " + std::to_string(levelId_ + 2));
        return;
    }
    report_(LevelName() + " complete in " + std::to_string(levelFrames_) + " frames");
    ++completed_;
    if (onlyTemplate_ || levelId_ + 1 >= static_cast<int>(play.levelPrefabs.size()))
        Finish(true);
    else
        Enter(Stage::Next);
}

void AutoPlay::PressNext() {
    GamePlay& play = *GamePlay::instance();
    NextLevelBtn* next = Runtime::Current().FindObjectOfType<NextLevelBtn>();
    if (!next) {
        Fail("the result screen has no Next button");
        return;
    }
    if (!PressWhenReady(next->sceneObject())) return;
    ++levelId_;
    levelFrames_ = 0;
    script_.reset();
    // Remembers the finished copy, so that the Picker stage waits for the next level's own.
    copy_ = play.playingData.level;
    Enter(Stage::Picker);
}

void AutoPlay::Fail(const std::string& why) {
    report_(LevelName() + " not complete: " + why);
    Finish(false);
}

// Done is set before the callback, so a callback that asks done() or succeeded() gets the final
// answer. The callback may be empty, whereas report_ is called unchecked and must be set.
void AutoPlay::Finish(bool succeeded) {
    succeeded_ = succeeded;
    Enter(Stage::Done);
    if (finished_) finished_(succeeded);
}

std::string AutoPlay::LevelName() const { return "level " + std::to_string(levelId_ + 1); }

// Before any option is picked this reads, for example, "level 1 option -1".
std::string AutoPlay::Where() const {
    return LevelName() + (templatePath_.empty() ? "" : " (" + templatePath_ + ")") + " option " + std::to_string(playingOption_);
}
