/*
 * Builds tweens from a getter, a setter and an end value, and hands them to the current
 * TweenManager. Tweens of an object's transform pass through PropertyOf or RotationOf, which make
 * the object the target; the getter/setter ones pass through ValueOf and start without a target.
 * Both paths end in Play, while NewSequence registers its own core.
 */
#include "platform/tween/Tweens.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/tween/RotationTween.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace engine::Tweens {

namespace {

// Add only puts the core in the list, so settings chained on the returned handle are in place
// before its first step. Without a runtime or the module, Current throws and nothing is added.
Tween Play(std::shared_ptr<EasedTween> core) {
    TweenManager::Current().Add(core);
    return Tween(core);
}

template <class T>
Tween ValueOf(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    // A missing getter or setter throws in the constructor, before Play can register the tween.
    return Play(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}

// The tween checks its target before every read and write, so these may dereference it.
template <class T>
Tween PropertyOf(Ref<SceneObject> object, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T end,
                 float duration) {
    // The lambdas outlive this call, so they hold the Ref and the member pointers by value.
    auto core = std::make_shared<ValueTween<T>>([object, get] { return ((*object).*get)(); },
                                                [object, set](T v) { ((*object).*set)(v); }, end, duration);
    // Set before Play, so the manager never holds this tween without the target that its check and
    // Kill go by.
    core->SetTarget(object);
    return Play(std::move(core));
}

// The counterpart of PropertyOf for angles: RotationTween also takes the mode.
Tween RotationOf(Ref<SceneObject> object, float (SceneObject::*get)() const, void (SceneObject::*set)(float),
                 float z, float duration, RotateMode mode) {
    auto core = std::make_shared<RotationTween>([object, get] { return ((*object).*get)(); },
                                                [object, set](float v) { ((*object).*set)(v); }, z, duration, mode);
    core->SetTarget(object);
    return Play(std::move(core));
}

}  // namespace

Tween Move(Ref<SceneObject> object, Vec3 to, float duration) {
    return PropertyOf(object, &SceneObject::position, &SceneObject::SetPosition, to, duration);
}

Tween LocalMove(Ref<SceneObject> object, Vec3 to, float duration) {
    return PropertyOf(object, &SceneObject::localPosition, &SceneObject::SetLocalPosition, to, duration);
}

Tween Scale(Ref<SceneObject> object, Vec3 to, float duration) {
    return PropertyOf(object, &SceneObject::localScale, &SceneObject::SetLocalScale, to, duration);
}

// One number for all axes: 2 becomes {2, 2, 2}.
Tween Scale(Ref<SceneObject> object, float to, float duration) { return Scale(object, Vec3{to, to, to}, duration); }

Tween Rotate(Ref<SceneObject> object, float z, float duration, RotateMode mode) {
    return RotationOf(object, &SceneObject::rotation, &SceneObject::SetRotation, z, duration, mode);
}

Tween LocalRotate(Ref<SceneObject> object, float z, float duration, RotateMode mode) {
    return RotationOf(object, &SceneObject::localRotation, &SceneObject::SetLocalRotation, z, duration, mode);
}

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return ValueOf(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration) {
    return ValueOf(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration) {
    return ValueOf(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return ValueOf(std::move(getter), std::move(setter), end, duration);
}

Tween Alpha(std::function<Color()> getter, std::function<void(Color)> setter, float end, float duration) {
    // Checked here because the two wrappers below are never empty, so the check in ValueTween
    // would pass even with nothing to call.
    if (!getter || !setter) throw std::invalid_argument("an alpha tween needs both a getter and a setter");
    // Colour changes made by others while it plays are kept: only a is written.
    std::function<float()> getAlpha = [getter] { return getter().a; };
    // Typed as std::function because ValueOf deduces T from that type, which it can't do from a
    // bare lambda.
    std::function<void(float)> setAlpha = [getter, setter](float a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return ValueOf(std::move(getAlpha), std::move(setAlpha), end, duration);
}

Tween Alpha(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return ValueOf(std::move(getter), std::move(setter), end, duration);
}

Sequence NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Current().Add(core);
    return Sequence(core);
}

// Goes by id alone, so the object itself is not touched here.
int Kill(Ref<Object> target, bool complete) { return TweenManager::Current().Kill(target.id(), complete); }

}  // namespace engine::Tweens
