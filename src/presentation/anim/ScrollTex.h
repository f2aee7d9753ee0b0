#pragma once
// ScrollTex: scrolls the picture of its own sprite renderer at a steady rate of game time.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

class ScrollTex : public engine::Behaviour {
public:
    float scrollX = 0.5f;                          /// Texture widths per second.
    float scrollY = 0.5f;                          /// Texture heights per second.
    engine::Ref<engine::SpriteRenderer> material;  // its own renderer, whose texture offset it sets
    engine::Vec2 texOffset;                        // the offset set this frame

    static void Reflect(engine::TypeBuilder<ScrollTex>& t);  // content fields
    void Start() override;                                   // takes its own renderer
    void Update() override;                                  // offset := (scrollX, scrollY) × game time
};
