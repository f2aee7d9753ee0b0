#pragma once
// Plays the whole level list through the real flow with the level bots, as a finger would:
// Play on the home screen, then per level each option of its bot (tap the option, wait for its
// play scene, run the bot's actions, wait for the rebuild), then the result screen's Next. Every
// button is pressed at its centre once a press there would land on it and it has come to rest
// (screens animate in); a notice or offer in the way (no-adverts notice, bonus-level offer, item
// chooser) is declined through its own closing button. It reports one line per level and stops
// at the first level that does not complete. Given one level template (pullpour --level N
// --autoplay), it plays only that level, from the option picker the game opened it at. Given
// random drags (the monkey run), they play each option first and its bot then plays on from there.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tools/LevelBot.h"
#include "tools/LevelBotScript.h"
#include "tools/monkey/RandomDrags.h"
#include "platform/core/Ref.h"
#include "platform/input/InputSource.h"

class GamePlay;
class Level;

class AutoPlay final : public engine::InputSource {
public:
    static constexpr int kStepFrameLimit = 1800;  // frames one step of the flow may take (30 s of play)
    // After random drags the bot, whose timing was written for a fresh scene, gets this many goes
    // from wherever things lie, each once the play has stood this long after the last.
    static constexpr int kBotRunsAfterDrags = 3;
    static constexpr int kBotRestFrames = 300;

    using Report = std::function<void(const std::string& line)>;
    using Finished = std::function<void(bool succeeded)>;

    AutoPlay(std::filesystem::path botsDir, Report report, Finished finished = {}, std::optional<int> onlyTemplate = std::nullopt,
             std::unique_ptr<RandomDrags> drags = nullptr);

    bool done() const { return stage_ == Stage::Done; }
    bool succeeded() const { return succeeded_; }          // every level of the list completed
    int completedLevels() const { return completed_; }
    int playedOptions() const { return played_; }         // options whose play began
    std::string Where() const;                            // "level N (levels/level_NN) option K"
    void Stop() { Finish(false); }                        // no more flow decisions; succeeded() stays false

    void Poll(int64_t frame, std::vector<engine::InputEvent>& out) override;  // one flow decision, then the pointer

private:
    enum class Stage { Home, Picker, Option, Random, Playing, Result, Next, Done };

    void Advance();                                   // the next step of the flow, once the pointer is idle
    void Enter(Stage stage);
    void PlayEnded();                                 // the copy was rebuilt: the result screen or the next option
    void PlayBot(Level& level);                       // the bot's actions for the option being played
    void PickOption();                                // the next option of the bot, or the failure to find one
    bool PressWhenReady(engine::SceneObject& target); // taps it once pressable and still since the last look; true when tapped
    bool DeclineOverlay(GamePlay& play);              // presses the closing button of an open notice or offer; true while one is open
    void CompleteLevel();                             // checks the saved progress and reports the level
    void PressNext();                                 // the result screen's Next, once it can be pressed
    void Finish(bool succeeded);
    void Fail(const std::string& why);
    bool LoadScript();                                // the bot of the level being played, or the failure to read it
    std::string LevelName() const;                    // "level N", N from 1

    std::filesystem::path botsDir_;
    Report report_;
    Finished finished_;
    LevelBot bot_;
    std::unique_ptr<RandomDrags> drags_;              // each option's rough prelude; none for the bots alone
    std::string templatePath_;                        // the level being played, as the content names it
    Stage stage_ = Stage::Home;
    int stageFrames_ = 0;                             // frames spent in the current stage
    int64_t levelFrames_ = 0;                         // frames since the level was opened
    int levelId_ = 0;
    std::optional<int> onlyTemplate_;                 // the one template played, in allLevels
    bool atCounter_ = true;                           // the level was the progress counter's when it opened
    std::optional<LevelBotScript> script_;            // the current level's bot
    size_t nextOption_ = 0;                           // the bot's next option entry
    int playingOption_ = -1;
    int botRuns_ = 0;                                 // goes of the bot at the option being played
    int botRest_ = 0;                                 // frames the play has stood since the bot's last go
    engine::Ref<Level> copy_;                         // the level copy the current step started from
    engine::Ref<engine::SceneObject> aimed_;          // what PressWhenReady looked at last
    std::optional<engine::Vec2> aimedAt_;             // where it was then, in pixels
    int completed_ = 0;
    int played_ = 0;
    bool succeeded_ = false;
};
