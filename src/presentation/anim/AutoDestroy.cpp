/*
 * Each enabling starts either a plain countdown or a sprite fade, and both end in destroy(), which
 * deactivates or removes the object. The fade needs a sprite; without one the countdown takes its
 * place.
 */
#include "presentation/anim/AutoDestroy.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"

void AutoDestroy::Reflect(engine::TypeBuilder<AutoDestroy>& t) {
    t.Field("duration", &AutoDestroy::duration)
        .Field("disable", &AutoDestroy::disable)
        .Field("fading", &AutoDestroy::fading)
        .Field("sr", &AutoDestroy::sr);
}

void AutoDestroy::OnEnable() {
    using namespace engine;
    if (!fading) {
        StartRoutine(Countdown());
        return;
    }
    if (!sr) {
        Log::Error(DebugName() + ": fading is set but no sprite (sr) is assigned; it goes without fading");
        StartRoutine(Countdown());
        return;
    }
    // Resets the opacity too, so an object that was only deactivated fades from fully visible when
    // it is enabled again.
    sr->color = Color::White();
    const Ref<SpriteRenderer> sprite = sr;
    // The tween can outlive this component, so its callback checks a reference instead of using a
    // bare this.
    const Ref<AutoDestroy> self(this);
    Tweens::Alpha([sprite] { return sprite->color; }, [sprite](Color c) { sprite->color = c; }, 0, duration)
        .SetEase(Ease::OutQuad)
        .SetTarget(sprite)
        .OnComplete([self] {
            if (self) self->destroy();
        });
}

engine::Routine AutoDestroy::Countdown() {
    if (duration > 0) co_await engine::WaitSeconds{duration};
    destroy();
}

void AutoDestroy::destroy() {
    engine::SceneObject& object = sceneObject();
    if (fading) engine::Tweens::Kill(engine::Ref<engine::SceneObject>(&object));
    if (disable)
        object.SetActive(false);
    else
        engine::Destroy(object);
}
