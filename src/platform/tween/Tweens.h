#pragma once
// Making tweens. Each starts playing at once in the current runtime's TweenManager (a missing
// module throws std::logic_error) and reads its start value when its delay is over:
//
//     Tweens::Move(object, {0, 2, 0}, 0.4f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(fn);
//
// A tween of an object's property has the object as its target; a getter/setter tween gets one
// with SetTarget. When the target is destroyed, the tween dies without completing. A tween of
// duration D ends, with its completion, at the first frame at which D seconds have passed since
// it was made (its delay added).
#include <functional>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace engine::Tweens {

// An object's transform.
Tween Move(Ref<SceneObject> object, Vec3 to, float duration);       // world position
Tween LocalMove(Ref<SceneObject> object, Vec3 to, float duration);  // position in its parent
Tween Scale(Ref<SceneObject> object, Vec3 to, float duration);      // local scale
Tween Scale(Ref<SceneObject> object, float to, float duration);     // local scale, the same on every axis
Tween Rotate(Ref<SceneObject> object, float z, float duration, RotateMode mode = RotateMode::Fast);       // world z, degrees
Tween LocalRotate(Ref<SceneObject> object, float z, float duration, RotateMode mode = RotateMode::Fast);  // local z, degrees

// Any value through a getter and a setter.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration);
Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
Tween Alpha(std::function<Color()> getter, std::function<void(Color)> setter, float end, float duration);  // a only; r, g, b stay as they are
Tween Alpha(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);  // an alpha kept as a float

Sequence NewSequence();                               // fill it before the next tween stage: an empty one ends there
int Kill(Ref<Object> target, bool complete = false);  // the tweens and sequences (by SetTarget) of target; how many

}  // namespace engine::Tweens
