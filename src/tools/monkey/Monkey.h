#pragma once
// The random-drag run: every option of every level (or of the one level asked for) is played
// through the real flow, first by random drags for a number of frames and then by the level's
// bot from wherever the drags left it, as autoplay plays it. After every frame it looks for a
// fault: a body position that is not a finite number, a kept body off the stage (StageRules), an
// error line in the log, or an option that neither its random play, nor its bot's goes, nor its own
// logic ends (autoplay's step limit after the bot's last go). The first fault ends the run with a
// line naming level, option, frame and seed.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/input/InputSource.h"
#include "tools/AutoPlay.h"

class Monkey final : public engine::InputSource {
public:
    using Report = AutoPlay::Report;
    using Finished = AutoPlay::Finished;

    Monkey(std::filesystem::path botsDir, int64_t frames, uint32_t seed, Report report, Finished finished,
           std::optional<int> onlyTemplate = std::nullopt);

    bool done() const { return done_; }
    bool clean() const { return clean_; }  // every level played through with no fault
    std::string Where(int64_t frame) const;  // "level N (levels/level_NN) option K, frame F, seed S"

    void Poll(int64_t frame, std::vector<engine::InputEvent>& out) override;

private:
    std::optional<std::string> Fault();   // what is wrong after the last frame, if anything
    void Finish(bool clean);

    int64_t frames_;
    uint32_t seed_;
    Report report_;
    Finished finished_;
    engine::LogCapture log_{false};
    AutoPlay autoplay_;
    std::optional<std::string> autoplayFailure_;  // autoplay's "not complete" line
    bool done_ = false;
    bool clean_ = false;
};
