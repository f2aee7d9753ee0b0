#pragma once
// A handle to a sequence: tweens, waits and callbacks played one after another (see
// TweenControls for the shared settings and controls). Made by Tweens::NewSequence(). A tween
// added to a sequence is played by it from then on, and must not have started playing yet.
#include <functional>
#include <memory>

#include "platform/tween/SequenceCore.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenControls.h"

namespace engine {

class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceCore>& core) : TweenControls(core) {}

    Sequence& Append(Tween tween);                       // after everything so far
    Sequence& Join(Tween tween);                         // together with the item appended last
    Sequence& AppendInterval(float seconds);             // a wait
    Sequence& AppendCallback(std::function<void()> call);  // runs when the sequence gets there

private:
    std::shared_ptr<SequenceCore> sequence() const { return std::static_pointer_cast<SequenceCore>(Lock()); }
};

extern template class TweenControls<Sequence>;

}  // namespace engine
