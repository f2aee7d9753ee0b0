/*
 * Each frame the object's angle, wrapped to 360 degrees, is compared with prev, and a fast enough
 * crossing of 180 invokes onLeft or onRight.
 */
#include "presentation/sound/SwingSfx.h"

#include <cmath>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace {
float Angle(const engine::SceneObject& object) { return engine::Mathf::Repeat(object.rotation(), 360); }
}

void SwingSfx::Reflect(engine::TypeBuilder<SwingSfx>& t) {
    t.Field("minSpeed", &SwingSfx::minSpeed).Field("onLeft", &SwingSfx::onLeft).Field("onRight", &SwingSfx::onRight);
}

void SwingSfx::Awake() { prev = Angle(sceneObject()); }

void SwingSfx::Update() {
    const float cur = Angle(sceneObject());
    // Folds the turn into -180..180, so that its size can be tested: 170 to 190 gives 340, then
    // -20.
    float change = engine::Mathf::Repeat(prev - cur, 360);
    if (change > 180) change -= 360;
    if (std::abs(change) > minSpeed) {
        if (prev < 180 && cur > 180) onLeft.Invoke();
        else if (prev > 180 && cur < 180) onRight.Invoke();
    }
    prev = cur;
}
