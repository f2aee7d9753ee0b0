/*
 * Runs an AutoPlay with random drags added and checks the game at each poll. Poll looks for a
 * fault first, then for the end of the run, and only then lets AutoPlay add input for the frame.
 * Both endings go through Finish, which sets done_, so later polls do nothing.
 */
#include "tools/monkey/Monkey.h"

#include <memory>

#include "game/flow/GamePlay.h"
#include "game/flow/Level.h"
#include "tools/monkey/BodyWatch.h"
#include "tools/monkey/StageRules.h"

using namespace engine;

Monkey::Monkey(std::filesystem::path botsDir, int64_t frames, uint32_t seed, Report report, Finished finished,
               std::optional<int> onlyTemplate)
    : frames_(frames),
      seed_(seed),
      report_(std::move(report)),
      finished_(std::move(finished)),
      autoplay_(
          std::move(botsDir),
          [this](const std::string& line) {
              // Keeps the line for Fault to find at the next poll; the match depends on AutoPlay's
              // exact wording.
              if (line.find(" not complete: ") != std::string::npos) autoplayFailure_ = line;
              report_(line);
          },
          {}, onlyTemplate, std::make_unique<RandomDrags>(frames)) {}

std::string Monkey::Where(int64_t frame) const {
    return autoplay_.Where() + ", frame " + std::to_string(frame) + ", seed " + std::to_string(seed_);
}

void Monkey::Poll(int64_t frame, std::vector<InputEvent>& out) {
    if (done_) return;
    if (std::optional<std::string> fault = Fault()) {
        report_("monkey: " + Where(frame) + ": " + *fault);
        autoplay_.Stop();
        Finish(false);
        return;
    }
    if (autoplay_.done()) {
        if (autoplay_.succeeded())
            report_("monkey: " + std::to_string(autoplay_.completedLevels()) + " levels, " + std::to_string(autoplay_.playedOptions()) +
                    " options, " + std::to_string(frames_) + " frames of random drags each, seed " + std::to_string(seed_) +
                    ": nothing found");
        Finish(autoplay_.succeeded());
        return;
    }
    autoplay_.Poll(frame, out);
}

std::optional<std::string> Monkey::Fault() {
    std::optional<std::string> fault;
    // The first error is kept, and the log is cleared each time so that an old line is not blamed
    // on a later frame.
    for (const LogLine& line : log_.lines())
        if (line.level == LogLevel::Error && !fault) fault = "an error was logged: " + line.text;
    log_.Clear();
    if (fault) return fault;
    if (autoplayFailure_) return "the flow could not go on: " + *autoplayFailure_;
    const GamePlay* play = GamePlay::instance();
    const Level* level = play ? play->playingData.level.get() : nullptr;
    // With no level loaded there are no bodies to look at.
    if (!level) return std::nullopt;
    try {
        return BodyWatch::Check(level->sceneObject(), StageRules::Of(*play, *level));
    } catch (const StageRulesError& e) {
        // A stage that cannot be measured ends the run as a fault instead of throwing out of Poll.
        return std::string(e.what());
    }
}

void Monkey::Finish(bool clean) {
    done_ = true;
    clean_ = clean;
    if (finished_) finished_(clean);
}
