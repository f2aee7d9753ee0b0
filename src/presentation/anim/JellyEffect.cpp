/*
 * Each frame integrates a damped spring on the width and derives the height from it; AddForce only
 * changes the velocity, which later frames turn into movement.
 */
#include "presentation/anim/JellyEffect.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void JellyEffect::Reflect(engine::TypeBuilder<JellyEffect>& t) {
    t.Field("springConstant", &JellyEffect::springConstant)
        .Field("damping", &JellyEffect::damping)
        .Field("initDirX", &JellyEffect::initDirX)
        .Field("originScale", &JellyEffect::originScale)
        .Method("AddForce", &JellyEffect::AddForce);
}

void JellyEffect::Start() {
    currentScale = originScale;
    s = originScale.x * originScale.y;
}

void JellyEffect::Update() {
    const float dt = engine::Time::deltaTime;
    // At width 1.1, rest 1, constant 400 and no velocity, the force is 40, so the acceleration is
    // -40, back towards rest.
    currentForce = springConstant * (currentScale.x - originScale.x) + velocity * damping;
    acceleration = -currentForce;
    currentScale.x += velocity * dt;
    velocity += acceleration * dt;
    // With area 1, a width of 1.25 gives a height of 0.8.
    currentScale.y = s / currentScale.x;
    engine::SceneObject& object = sceneObject();
    object.SetLocalScale({currentScale.x, currentScale.y, object.localScale().z});
}

void JellyEffect::AddForce(float force) { velocity += initDirX * force; }
