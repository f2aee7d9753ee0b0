/*
 * Passes chained calls on to the SequenceCore; on an empty or expired handle they change nothing
 * and still return the handle.
 */
#include "platform/tween/Sequence.h"

#include <utility>

namespace engine {

Sequence& Sequence::Append(Tween tween) {
    // An empty or expired tween gives a null core, which Insert rejects with std::logic_error.
    if (auto s = sequence()) s->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (auto s = sequence()) s->Join(tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto s = sequence()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    if (auto s = sequence()) s->AppendCallback(std::move(call));
    return *this;
}

}  // namespace engine
