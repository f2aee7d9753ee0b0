/*
 * Enabling starts an endless routine that alternates a growing and a shrinking tween, each waiting
 * for the one before to finish. Both halves share one tween handle, which the routine watches and
 * disabling kills.
 */
#include "presentation/anim/LoopAnim.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace {
void ApplyEase(engine::Tween& tween, engine::Ease ease, const engine::AnimationCurve& curve) {
    if (ease == engine::Ease::Unset)
        tween.SetEase(curve);
    else
        tween.SetEase(ease);
}
}  // namespace

void LoopAnim::Reflect(engine::TypeBuilder<LoopAnim>& t) {
    t.Field("delay", &LoopAnim::delay)
        .Field("originSize", &LoopAnim::originSize)
        .Field("toRatio", &LoopAnim::toRatio)
        .Field("startDuration", &LoopAnim::startDuration)
        .Field("endDuration", &LoopAnim::endDuration)
        .Field("startEase", &LoopAnim::startEase)
        .Field("endEase", &LoopAnim::endEase)
        .Field("startAC", &LoopAnim::startAC)
        .Field("endAC", &LoopAnim::endAC)
        .Field("loopX", &LoopAnim::loopX)
        .Field("loopY", &LoopAnim::loopY)
        .Field("toSize", &LoopAnim::toSize);
}

void LoopAnim::OnEnable() { StartRoutine(Pulse()); }

void LoopAnim::OnDisable() {
    // The routine stops before the tween is killed; otherwise the ended tween would satisfy its
    // wait and let it start the next half.
    StopAllRoutines();
    tweener.Kill();
}

engine::Routine LoopAnim::Pulse() {
    using namespace engine;
    const Ref<SceneObject> target(&sceneObject());
    // An axis that doesn't pulse keeps its resting size: with ratio 1.1 and only loopX set, (1, 1)
    // grows to (1.1, 1).
    const Vec3 grown{loopX ? originSize.x * toRatio : originSize.x, loopY ? originSize.y * toRatio : originSize.y,
                     toSize.z};
    if (delay > 0) co_await WaitSeconds{delay};
    // A pulse cut short by disabling can leave a partly grown scale, so each run begins from rest.
    sceneObject().SetLocalScale(originSize);
    const auto running = [this] { return tweener.IsActive(); };
    for (;;) {
        tweener = Tweens::Scale(target, grown, startDuration);
        ApplyEase(tweener, startEase, startAC);
        co_await WaitWhile{running};
        tweener = Tweens::Scale(target, originSize, endDuration);
        ApplyEase(tweener, endEase, endAC);
        co_await WaitWhile{running};
    }
}
