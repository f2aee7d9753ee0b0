/*
 * Places an object at a motion's start pose, tweens it to rest, and tweens it back again. An owner
 * calls PutAtStart first, then Appear, and later Close; the chosen property decides which tween is
 * built. Both directions share one tween handle, so a new motion replaces the one before it.
 */
#include "presentation/anim/AppearAnim.h"

#include "platform/core/Ref.h"
#include "platform/tween/Tweens.h"

void AppearAnim::Reflect(engine::TypeBuilder<AppearAnim>& t) {
    t.Field("appearType", &AppearAnim::appearType)
        .Field("ease", &AppearAnim::ease)
        .Field("closeEase", &AppearAnim::closeEase)
        .Field("appearAC", &AppearAnim::appearAC)
        .Field("startValue", &AppearAnim::startValue)
        .Field("rotateMode", &AppearAnim::rotateMode);
}

void AppearAnim::Stop() { tweener.Kill(); }

void AppearAnim::ApplyAppearEase(engine::Tween& tween) const {
    if (ease == engine::Ease::Unset)
        tween.SetEase(appearAC);
    else
        tween.SetEase(ease);
}

void AppearAnim::PutAtStart(engine::SceneObject& object) const {
    switch (appearType) {
        case EAppearType::scale: object.SetLocalScale(startValue); break;
        case EAppearType::rotate: object.SetLocalEulerAngles(startValue); break;
        // The offset is added to the present position, unlike the absolute scale and angles: an
        // object at (10, 0, 0) with start (0, -50, 0) goes to (10, -50, 0).
        case EAppearType::move: object.SetLocalPosition(object.localPosition() + startValue); break;
    }
}

void AppearAnim::Appear(engine::SceneObject& object, const RestPose& rest, float duration, engine::RotateMode rotation) {
    using namespace engine;
    const Ref<SceneObject> target(&object);
    tweener.Kill();  // a motion still running would pull against this one
    switch (appearType) {
        case EAppearType::scale:
            object.SetLocalScale(startValue);
            tweener = Tweens::Scale(target, rest.scale, duration);
            break;
        case EAppearType::rotate:
            object.SetLocalEulerAngles(startValue);
            tweener = Tweens::LocalRotate(target, rest.angle, duration, rotation);
            break;
        // Unlike the other two cases this sets no start pose, so the tween leaves from wherever
        // PutAtStart or an interrupted motion left the object.
        case EAppearType::move:
            tweener = Tweens::LocalMove(target, rest.position, duration);
            break;
    }
    tweener.SetUpdate(true);
    ApplyAppearEase(tweener);
}

void AppearAnim::Close(engine::SceneObject& object, const RestPose& rest, float duration) {
    using namespace engine;
    const Ref<SceneObject> target(&object);
    tweener.Kill();  // an appearance still running would keep it growing
    switch (appearType) {
        case EAppearType::scale: tweener = Tweens::Scale(target, startValue, duration); break;
        // Rotation closes about z alone, so the x and y start angles play no part here.
        case EAppearType::rotate: tweener = Tweens::LocalRotate(target, startValue.z, duration, RotateMode::Fast); break;
        case EAppearType::move: tweener = Tweens::LocalMove(target, rest.position + startValue, duration); break;
    }
    tweener.SetEase(closeEase).SetUpdate(true);
}
