#pragma once
// AppearAnim: one motion of an appearing element, owned by its UIAppear or ObjectAppear.
#include "platform/content/TypeBuilder.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Tween.h"
#include "presentation/anim/EAppearType.h"

struct AppearAnim {
    /// Where an element rests once it has appeared.
    struct RestPose {
        engine::Vec3 scale{1, 1, 1};
        float angle = 0;         // z, degrees
        engine::Vec3 position;   // local
    };

    EAppearType appearType = EAppearType::scale;          /// What the motion animates.
    engine::Ease ease = engine::Ease::Unset;              /// Appearing ease; Unset (0) uses appearAC.
    engine::Ease closeEase = engine::Ease::Unset;         /// Closing ease.
    engine::AnimationCurve appearAC;                      /// Appearing curve when no ease is chosen.
    engine::Vec3 startValue{0, 0, 1};                     /// Start scale, start offset, or start angles (degrees).
    engine::RotateMode rotateMode = engine::RotateMode::Fast;  /// How an appearing rotation travels.
    engine::Tween tweener;                                /// The running tween, if any.

    static void Reflect(engine::TypeBuilder<AppearAnim>& t);  // content fields
    void Stop();                                              // kills the running tween
    void ApplyAppearEase(engine::Tween& tween) const;         // ease, or appearAC when no ease is chosen
    void PutAtStart(engine::SceneObject& object) const;       // the object at this motion's start pose
    /// From the start pose to rest over duration seconds of real time, with the appear ease;
    /// Appear and Close first kill the tween still running.
    void Appear(engine::SceneObject& object, const RestPose& rest, float duration, engine::RotateMode rotation);
    /// From where the object is back to the start pose, with the close ease.
    void Close(engine::SceneObject& object, const RestPose& rest, float duration);
};
