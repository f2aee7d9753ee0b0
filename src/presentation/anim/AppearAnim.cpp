#include "presentation/anim/AppearAnim.h"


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
        case EAppearType::move: object.SetLocalPosition(object.localPosition() + startValue); break;
    }
}
