/*
 * Plays tweens and callbacks placed at fixed times on one timeline. Adding an item takes the
 * present end, or the last append point for a join, as its place. TweenCore turns the sequence's
 * position into loops and calls Render, which visits the items in playing direction and moves each
 * tween by Goto on its local time. The direction comes from comparing the new time with the one
 * rendered last.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

namespace {
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) { Insert(LoopDuration(), std::move(tween)); }

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) { Insert(lastAppendAt_, std::move(tween)); }

// All checks come before MarkNested, so a rejected tween stays as it was and can still play on its
// own.
void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!tween || !tween->IsActive()) throw std::logic_error("cannot add a tween that has ended or was killed to a sequence");
    if (tween->nested()) throw std::logic_error("a tween can be in one sequence only");
    if (tween->advanced()) throw std::logic_error("a tween that has started playing cannot join a sequence");
    // An infinite Span would make the length of the whole sequence infinite.
    if (tween->endless()) throw std::logic_error("a tween that loops for ever cannot join a sequence");
    tween->MarkNested();
    lastAppendAt_ = at;
    items_.push_back({at, std::move(tween), {}});
}

void SequenceCore::AppendInterval(float seconds) {
    if (!(seconds >= 0)) throw std::invalid_argument("sequence interval must be 0 or more seconds, got " + std::to_string(seconds));
    // After a 1 s tween, an interval of 0.5 sets these to 1 and 1.5: the next Append lands at 1.5,
    // while a Join starts with the wait at 1.
    lastAppendAt_ = LoopDuration();
    intervalsEnd_ = lastAppendAt_ + seconds;
}

void SequenceCore::AppendCallback(std::function<void()> call) {
    if (!call) throw std::invalid_argument("a sequence callback needs a function");
    lastAppendAt_ = LoopDuration();
    // Keeps the callback inside the sequence even if the tweens before it are shortened later.
    intervalsEnd_ = lastAppendAt_;
    items_.push_back({lastAppendAt_, nullptr, std::move(call)});
}

void SequenceCore::SetLoops(int count, LoopType type) {
    // Render ignores the increments, so there is nothing an incremental loop could add.
    if (type == LoopType::Incremental) throw std::invalid_argument("a sequence loops with Restart or Yoyo only");
    TweenCore::SetLoops(count, type);
}

double SequenceCore::LoopDuration() const {
    // Read live, so settings changed on a tween after it was appended still count.
    double end = intervalsEnd_;
    for (const Item& item : items_)
        if (item.tween) end = std::max(end, item.at + item.tween->Span());
    return end;
}

bool SequenceCore::TargetGone() const {
    if (TweenCore::TargetGone()) return true;
    for (const Item& item : items_)
        if (item.tween && item.tween->TargetGone()) return true;
    return false;
}

void SequenceCore::Render(double time, double /*fraction*/, int64_t /*increments*/) {
    // Backwards (a yoyo loop, or the jump back of a restart) visits the items in reverse, so
    // where two tweens set the same value the earlier one has the last word.
    const bool forward = time >= position_;
    position_ = time;
    if (forward) {
        // The target is tested before each item because the one just visited may have destroyed
        // it.
        for (size_t i = 0; i < items_.size() && !TargetGone(); ++i) Visit(items_[i], time, true);
    } else {
        for (size_t i = items_.size(); i-- > 0 && !TargetGone();) Visit(items_[i], time, false);
    }
}

void SequenceCore::Visit(Item& item, double time, bool forward) {
    if (item.call) {
        if (forward && !item.fired && time + kTimeTolerance >= item.at) {
            item.fired = true;
            item.call();
        } else if (!forward && time <= item.at) {
            // Passing back over the callback arms it again for the next forward pass, as in the
            // next loop of a restart.
            item.fired = false;
        }
        return;
    }
    // A tween not yet reached is left alone, so it reads its start values only when its turn
    // comes. Once reached, it is also moved back to local time 0.
    if (item.lastLocal < 0 && time + kTimeTolerance < item.at) return;
    const double local = std::clamp(time - item.at, 0.0, item.tween->Span());
    // A tween resting at either end is not set again, which also spares repeated OnUpdate calls.
    if (local == item.lastLocal) return;
    item.lastLocal = local;
    item.tween->Goto(local);
}

}  // namespace engine
