#pragma once
// The timeline every tween and sequence shares: delay, loops, clock, pause, target and
// callbacks. Subclasses say what a point of one loop looks like. Game code holds Tween and
// Sequence handles; the TweenManager (or a sequence) owns the cores.
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/tween/LoopType.h"

namespace engine {

class TweenCore {
public:
    TweenCore();  // reads the clocks: the tween's time runs from the moment it is made
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    void SetDelay(float seconds);                              // throws std::invalid_argument below 0
    virtual void SetLoops(int count, LoopType type);           // count ≥ 1, or −1 for ever; else std::invalid_argument
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }  // real time instead of game time
    void SetTarget(Ref<Object> target);                        // dies with it
    void SetOnStart(std::function<void()> call) { onStart_ = std::move(call); }
    void SetOnUpdate(std::function<void()> call) { onUpdate_ = std::move(call); }
    void SetOnComplete(std::function<void()> call) { onComplete_ = std::move(call); }

    // State.
    bool IsActive() const { return !killed_ && !completed_; }
    bool IsPlaying() const { return IsActive() && !paused_; }
    bool nested() const { return nested_; }                   // driven by a sequence
    bool advanced() const { return advanced_; }               // its clock has run at least once
    ObjectId targetId() const { return target_.id(); }
    virtual bool TargetGone() const;                           // had a target that is destroyed now
    virtual double LoopDuration() const = 0;                   // seconds of one loop
    double Span() const;                                       // delay and every loop; infinity for endless loops
    bool endless() const { return loops_ < 0; }

    // Control.
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    void Kill() { killed_ = true; }                           // no completion
    void Complete();                                           // to the end, with completion; endless loops: no effect
    void Advance();                                            // a frame of its own clock (not for nested tweens)
    void Goto(double position);                                // the state at seconds since its start, delay included
    void MarkNested() { nested_ = true; }

private:
    virtual void Begin() = 0;  // reads the start values, when the delay is over
    /// One point of a loop as played forward: time in seconds, fraction 0..1, and how many
    /// whole changes an incremental loop adds.
    virtual void Render(double time, double fraction, int64_t increments) = 0;
    void RenderLoop(int64_t loop, double timeInLoop);

    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool hasTarget_ = false;
    Ref<Object> target_;
    std::function<void()> onStart_, onUpdate_, onComplete_;

    double lastGameTime_ = 0, lastRealTime_ = 0;
    double elapsed_ = 0;
    int64_t lastLoop_ = -1;
    bool begun_ = false, atEnd_ = false, paused_ = false, killed_ = false, completed_ = false;
    bool nested_ = false, advanced_ = false;
};

}  // namespace engine
