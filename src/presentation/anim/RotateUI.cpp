/*
 * Adds to a running angle each frame and applies it.
 */
#include "presentation/anim/RotateUI.h"

#include <cmath>

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void RotateUI::Reflect(engine::TypeBuilder<RotateUI>& t) { t.Field("speed", &RotateUI::speed); }

void RotateUI::Update() {
    // At -150 degrees per second, -359 becomes -374 after 0.1 s, wrapped to -14.
    angles.z = std::fmod(angles.z + speed * engine::Time::deltaTime, 360.0f);
    sceneObject().SetRotation(angles.z);
}
