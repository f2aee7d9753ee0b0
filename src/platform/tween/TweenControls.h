#pragma once
// What Tween and Sequence handles share. A handle names its tween without owning it: once the
// tween has ended or was killed it reads inactive and every call on it does nothing, so game
// code may keep handles as long as it likes. The setters return the handle for chaining.
// A tween inside a sequence is played by the sequence, on the sequence's clock; its delay, loops,
// ease and callbacks still count. Pausing, playing, completing or killing it on its own is a
// mistake and throws std::logic_error.
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenCore.h"

namespace engine {

template <class Self>
class TweenControls {
public:
    Self& SetDelay(float seconds);                                  // before the first loop; throws std::invalid_argument below 0
    Self& SetLoops(int count, LoopType type = LoopType::Restart);   // count ≥ 1, or −1 for ever
    Self& SetUpdate(bool unscaled);                                 // true: real time, plays while timeScale is 0
    Self& SetTarget(Ref<Object> target);                            // dies with it, without completing
    Self& OnStart(std::function<void()> call);                      // once, when the delay is over
    Self& OnUpdate(std::function<void()> call);                     // after each frame's change
    Self& OnComplete(std::function<void()> call);                   // at the end, or on Complete()

    void Kill(bool complete = false);  // stops at once; complete: to the end and OnComplete first
    void Complete();                   // to the end and OnComplete; no effect on endless loops
    void Pause();                      // its clock stops
    void Play();                       // its clock runs again
    bool IsActive() const;             // neither ended nor killed
    bool IsPlaying() const;            // active and not paused

protected:
    TweenControls() = default;
    explicit TweenControls(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<TweenCore> Lock() const { return core_.lock(); }

private:
    Self& self() { return static_cast<Self&>(*this); }
    std::shared_ptr<TweenCore> Controlled(const char* what) const;  // null when ended; throws when nested

    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
