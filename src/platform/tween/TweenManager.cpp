/*
 * Keeps the playing tweens in one list and steps through it in the order they were added. Add only
 * appends, and Kill ends tweens without taking them out, so the list shrinks in one place: the
 * sweep that closes AdvanceTweens. Index loops and shared_ptr copies let user code add tweens in
 * the middle of a pass.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace engine {

namespace {

std::string Describe(const TweenCore& tween) {
    Object* target = HandleTable::Resolve(tween.targetId());
    if (auto* object = dynamic_cast<SceneObject*>(target)) return "a tween of " + object->Path();
    if (auto* component = dynamic_cast<Component*>(target)) return "a tween of " + component->DebugName();
    return "a tween";
}

}  // namespace

void TweenManager::AdvanceTweens() {
    // By index and by copy: callbacks may add tweens, which grows the list under us.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> tween = tweens_[i];
        if (!tween->IsActive() || tween->nested()) continue;
        // Tested before Advance, so a tween whose target is gone ends without touching it.
        if (tween->TargetGone()) {
            tween->Kill();
            continue;
        }
        try {
            tween->Advance();
        } catch (const std::exception& e) {
            // A tween that throws costs only itself: the loop goes on with the next one.
            Log::Error(Describe(*tween) + " failed and was killed: " + e.what());
            tween->Kill();
        }
    }
    // Left until the loop is over, since erasing inside it would shift the indices.
    std::erase_if(tweens_, [](const auto& t) { return !t->IsActive() || t->nested(); });
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    ++added_;
    tweens_.push_back(std::move(tween));
}

int TweenManager::Kill(ObjectId target, bool complete) {
    int killed = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> tween = tweens_[i];
        // A null target matches nothing; otherwise it would match tweens that have no target.
        if (!tween->IsActive() || tween->nested() || !target || tween->targetId() != target) continue;
        if (complete) tween->Complete();
        tween->Kill();
        ++killed;
    }
    return killed;
}

size_t TweenManager::activeCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                             [](const auto& t) { return t->IsActive() && !t->nested(); }));
}

TweenManager& TweenManager::Current() {
    if (!Runtime::HasCurrent()) throw std::logic_error("tweens need a live Runtime");
    auto* manager = Runtime::Current().FindModule<TweenManager>();
    if (!manager) throw std::logic_error("tweens need the TweenManager module: Runtime::AddModule<TweenManager>()");
    return *manager;
}

}  // namespace engine
