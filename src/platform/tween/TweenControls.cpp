/*
 * Carries calls on a handle to the core it names, locking the weak reference anew for each call.
 * Setters need only a living core, so they also reach tweens inside a sequence. Kill, Complete,
 * Pause and Play go through Controlled, which refuses nested tweens and skips ended ones.
 */
#include "platform/tween/TweenControls.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace engine {

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    if (auto core = Lock()) core->SetDelay(seconds);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int count, LoopType type) {
    if (auto core = Lock()) core->SetLoops(count, type);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool unscaled) {
    if (auto core = Lock()) core->SetUnscaled(unscaled);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(Ref<Object> target) {
    if (auto core = Lock()) core->SetTarget(target);
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> call) {
    if (auto core = Lock()) core->SetOnStart(std::move(call));
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> call) {
    if (auto core = Lock()) core->SetOnUpdate(std::move(call));
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> call) {
    if (auto core = Lock()) core->SetOnComplete(std::move(call));
    return self();
}

template <class Self>
std::shared_ptr<TweenCore> TweenControls<Self>::Controlled(const char* what) const {
    // The nested test comes first, so misuse throws even when the tween is no longer active. A
    // core that has ended but is still held by someone counts as gone.
    auto core = Lock();
    if (core && core->nested())
        throw std::logic_error(std::string("cannot ") + what + " a tween inside a sequence; use the sequence");
    return core && core->IsActive() ? core : nullptr;
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    if (auto core = Controlled("kill")) {
        // Complete must come before Kill, since it does nothing on an inactive tween. An endless
        // tween ignores it and is just killed. The locked pointer keeps the core alive while
        // OnComplete runs.
        if (complete) core->Complete();
        core->Kill();
    }
}

template <class Self>
void TweenControls<Self>::Complete() {
    if (auto core = Controlled("complete")) core->Complete();
}

template <class Self>
void TweenControls<Self>::Pause() {
    if (auto core = Controlled("pause")) core->Pause();
}

template <class Self>
void TweenControls<Self>::Play() {
    if (auto core = Controlled("play")) core->Play();
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    auto core = Lock();
    return core && core->IsActive();
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    auto core = Lock();
    return core && core->IsPlaying();
}

// The member bodies are visible only here and the handle headers declare these instantiations
// extern, so another handle type needs its own line here.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

}  // namespace engine
