/*
 * Awake records the resting pose and opacity, OnEnable moves the object to its start pose, and
 * Appear runs a routine that brings it back to rest. The routine waits out the delay, raises the
 * start event, launches the fade and motions together, then raises the finish event and calls
 * back. Disabling stops the routine and the motions.
 */
#include "presentation/anim/ObjectAppear.h"

#include <utility>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"

void ObjectAppear::Reflect(engine::TypeBuilder<ObjectAppear>& t) {
    t.Field("appearDelay", &ObjectAppear::appearDelay)
        .Field("duration", &ObjectAppear::duration)
        .Field("randomDelay", &ObjectAppear::randomDelay)
        .Field("fading", &ObjectAppear::fading)
        .Field("playOnAwake", &ObjectAppear::playOnAwake)
        .Field("sr", &ObjectAppear::sr)
        .Field("anims", &ObjectAppear::anims)
        .Field("scaleTarget", &ObjectAppear::scaleTarget)
        .Field("onStartEvt", &ObjectAppear::onStartEvt)
        .Field("onFinishEvt", &ObjectAppear::onFinishEvt)
        .Method("_appear", &ObjectAppear::_appear);
}

void ObjectAppear::Awake() {
    originPos = sceneObject().localPosition();
    originAngles = sceneObject().localEulerAngles();
    // Must be read before OnEnable clears the alpha, since the fade ends at this value.
    if (sr) originAlpha = sr->color.a;
}

void ObjectAppear::OnEnable() {
    if (fading && sr) sr->color.a = 0;
    PutAtStart();
    if (playOnAwake) Appear({}, 0);
}

void ObjectAppear::OnDisable() {
    StopAllRoutines();
    for (AppearAnim& anim : anims) anim.Stop();
}

void ObjectAppear::Appear(std::function<void()> appearedCallback, float appearedCallbackDelay) {
    if (!sceneObject().activeSelf()) sceneObject().SetActive(true);
    // Under an inactive parent the object is still not running, so the request is dropped and its
    // callback is not called.
    if (!isActiveAndEnabled()) return;
    // Only one appearance may run: a second one would raise the events twice and compete for the
    // same tweens.
    StopRoutine(apr);
    for (AppearAnim& anim : anims) anim.Stop();  // the earlier motion ends here, not after the new delay
    // With appearDelay 2, a random delay falls between 0 and 2, so objects sharing the same
    // settings don't all appear together.
    const float delay = randomDelay ? engine::Random::Range(0.0f, appearDelay) : appearDelay;
    apr = StartRoutine(AppearSequence(delay, std::move(appearedCallback), appearedCallbackDelay));
}

void ObjectAppear::_appear() { Appear({}, 0); }

void ObjectAppear::SetAnims(std::vector<AppearAnim> newAnims) { anims = std::move(newAnims); }

void ObjectAppear::ChangePos(engine::Vec2 localPos) { originPos = {localPos.x, localPos.y, 0}; }

engine::Routine ObjectAppear::AppearSequence(float delay, std::function<void()> appearedCallback,
                                             float appearedCallbackDelay) {
    using namespace engine;
    SceneObject& object = sceneObject();
    if (delay > 0) co_await WaitRealtime{delay};
    onStartEvt.Invoke();
    if (fading && sr) {
        const Ref<SpriteRenderer> sprite = sr;
        Tweens::Alpha([sprite] { return sprite->color; }, [sprite](Color c) { sprite->color = c; }, originAlpha, duration)
            .SetEase(Ease::InQuad)
            .SetTarget(sprite);
    }
    // Only the resting z angle is passed on, and rotation uses Fast here whatever the motion's own
    // rotateMode says.
    for (AppearAnim& anim : anims) anim.Appear(object, {scaleTarget, originAngles.z, originPos}, duration, RotateMode::Fast);
    // The motions are not awaited themselves; this wait matches the duration they were given.
    if (duration > 0) co_await WaitRealtime{duration};
    onFinishEvt.Invoke();
    if (appearedCallbackDelay > 0) co_await WaitRealtime{appearedCallbackDelay};
    if (appearedCallback) appearedCallback();
}

void ObjectAppear::PutAtStart() {
    for (const AppearAnim& anim : anims) anim.PutAtStart(sceneObject());
}
