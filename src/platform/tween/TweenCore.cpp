/*
 * Maps a position in seconds to a loop and a time within it, which the subclass draws in Render.
 * Advance feeds Goto from the tween's own clock, a sequence calls Goto directly, and Complete
 * jumps to the end of the Span. Goto begins the tween once after the delay, renders, then runs
 * OnUpdate and, on reaching the end, OnComplete.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/core/Time.h"

namespace engine {

namespace {
// As for the runtime's waits: frame times are sums of binary fractions, so a tween of 0.5 s at
// 60 fps must end on frame 30.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

TweenCore::TweenCore() : lastGameTime_(Time::time), lastRealTime_(Time::unscaledTime) {}

void TweenCore::SetDelay(float seconds) {
    if (!(seconds >= 0)) throw std::invalid_argument("tween delay must be 0 or more seconds, got " + std::to_string(seconds));
    delay_ = seconds;
}

void TweenCore::SetLoops(int count, LoopType type) {
    if (count == 0 || count < -1)
        throw std::invalid_argument("tween loop count must be at least 1, or -1 for ever; got " + std::to_string(count));
    if (count < 0 && nested_) throw std::logic_error("a tween inside a sequence cannot loop for ever");
    loops_ = count;
    loopType_ = type;
}

void TweenCore::SetTarget(Ref<Object> target) {
    hasTarget_ = true;
    target_ = target;
}

bool TweenCore::TargetGone() const { return hasTarget_ && !target_.get(); }

double TweenCore::Span() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    // The delay counts once: 0.5 s and three loops of 2 s give 6.5.
    return delay_ + loops_ * LoopDuration();
}

void TweenCore::Complete() {
    if (!IsActive() || loops_ < 0) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    Goto(Span());
    // Goto returns early if a callback destroys the target; this ends the tween in that case too.
    completed_ = true;
}

void TweenCore::Advance() {
    advanced_ = true;
    const double game = Time::time;
    const double real = Time::unscaledTime;
    const double passed = unscaled_ ? real - lastRealTime_ : game - lastGameTime_;
    // Both clocks are stored every frame, even while paused, so neither Play nor a change of clock
    // makes the tween jump.
    lastGameTime_ = game;
    lastRealTime_ = real;
    if (paused_) return;
    elapsed_ += passed;
    Goto(elapsed_);
}

void TweenCore::Goto(double position) {
    if (TargetGone()) return;
    const double run = position - delay_;
    if (run + kTimeTolerance < 0) {
        // Only a sequence playing backwards brings a begun tween back into its delay.
        if (begun_) {
            // Puts the start value back; begun_ stays set, so the start values are not read again.
            RenderLoop(0, 0);
            lastLoop_ = 0;
            atEnd_ = false;
        }
        return;
    }
    if (!begun_) {
        // Set before the callback, so an OnStart that calls Complete does not begin the tween
        // twice.
        begun_ = true;
        Begin();
        if (onStart_) onStart_();
    }

    const double length = LoopDuration();
    int64_t loop = 0;
    double timeInLoop = 0;
    bool end = false;
    if (length <= 0) {
        if (loops_ < 0) throw std::logic_error("a tween of zero length cannot loop for ever");
        // With no length, the tween goes straight to the end of its last loop.
        loop = loops_ - 1;
        end = true;
    } else {
        // With loops of 0.5 s, a run of 1.2 gives loop 2 at 0.2. If there are three loops, 1.5
        // gives 3, past the last, so loop 2 is held at its full 0.5.
        const double whole = std::floor((std::max(run, 0.0) + kTimeTolerance) / length);
        if (loops_ >= 0 && whole >= loops_) {
            loop = loops_ - 1;
            timeInLoop = length;
            end = true;
        } else {
            loop = static_cast<int64_t>(whole);
            // The tolerance can round up into the next loop a moment early, leaving a slightly
            // negative time; the clamp makes it 0.
            timeInLoop = std::clamp(run - whole * length, 0.0, length);
        }
    }

    if (lastLoop_ >= 0 && loop > lastLoop_) {
        // Finish the loop that was left, so a sequence sees every callback of it.
        RenderLoop(lastLoop_, length);
        // Going to 0 first makes a sequence run backwards over its items, which arms its callbacks
        // again. Loops skipped whole by a long step are not rendered.
        if (loopType_ == LoopType::Restart) RenderLoop(loop, 0);
    }
    RenderLoop(loop, timeInLoop);
    lastLoop_ = loop;
    if (onUpdate_) onUpdate_();
    if (TargetGone()) return;  // a callback destroyed it: no completion

    if (!end) {
        // Leaving the end lets OnComplete run again when a sequence replays the tween.
        atEnd_ = false;
    } else if (!atEnd_) {
        atEnd_ = true;
        // A nested tween stays active, because its sequence may play it again.
        if (!nested_) completed_ = true;
        if (onComplete_) onComplete_();
    }
}

void TweenCore::RenderLoop(int64_t loop, double timeInLoop) {
    if (TargetGone()) return;
    const double length = LoopDuration();
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    // Odd yoyo loops are mirrored: 0.5 s into a 2 s loop renders time 1.5, fraction 0.75.
    const double time = backwards ? length - timeInLoop : timeInLoop;
    // At zero length the fraction is that of the loop's end: 0 for a backwards loop, otherwise 1.
    const double fraction = length > 0 ? time / length : (backwards ? 0.0 : 1.0);
    Render(time, fraction, loopType_ == LoopType::Incremental ? loop : 0);
}

}  // namespace engine
