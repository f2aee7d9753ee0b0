/*
 * Sets the texture offset from total game time each frame.
 */
#include "presentation/anim/ScrollTex.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Time.h"

void ScrollTex::Reflect(engine::TypeBuilder<ScrollTex>& t) {
    t.Field("scrollX", &ScrollTex::scrollX).Field("scrollY", &ScrollTex::scrollY);
}

void ScrollTex::Start() { material = GetComponent<engine::SpriteRenderer>(); }

void ScrollTex::Update() {
    if (!material) return;
    // Nothing is accumulated: at time 4 a rate of 0.5 gives offset 2, whatever the frame rate.
    const float t = static_cast<float>(engine::Time::time);
    texOffset = {scrollX * t, scrollY * t};
    material->textureOffset = texOffset;
}
