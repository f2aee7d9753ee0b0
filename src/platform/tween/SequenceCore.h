#pragma once
// A timeline of tweens, intervals and callbacks. Each tween reads its start values when the
// sequence reaches it; callbacks run when the sequence passes them going forward. The sequence
// dies, without completing, when its own target or the target of any of its tweens is destroyed.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    void Append(std::shared_ptr<TweenCore> tween);     // after everything so far
    void Join(std::shared_ptr<TweenCore> tween);       // with the item appended last
    void AppendInterval(float seconds);                // throws std::invalid_argument below 0
    void AppendCallback(std::function<void()> call);
    void SetLoops(int count, LoopType type) override;  // Restart or Yoyo; Incremental throws std::invalid_argument
    double LoopDuration() const override;              // to the end of the last item
    bool TargetGone() const override;

private:
    struct Item {
        double at = 0;                      // seconds from the start of the sequence
        std::shared_ptr<TweenCore> tween;   // or else a callback
        std::function<void()> call;
        double lastLocal = -1;              // the tween's position last set; −1: not reached yet
        bool fired = false;
    };

    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void Begin() override {}
    void Render(double time, double fraction, int64_t increments) override;
    void Visit(Item& item, double time, bool forward);

    std::vector<Item> items_;
    double intervalsEnd_ = 0;   // where the last interval or callback ends
    double lastAppendAt_ = 0;
    double position_ = 0;       // the time rendered last
};

}  // namespace engine
