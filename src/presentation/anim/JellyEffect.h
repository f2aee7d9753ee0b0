#pragma once
// JellyEffect: a damped spring on the x scale that keeps the area, so a push squashes and
// stretches the object.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class JellyEffect : public engine::Behaviour {
public:
    float springConstant = 400;         /// Pull back towards the resting width.
    float damping = 15;                 /// Drag on the spring's velocity.
    float initDirX = 1;                 /// +1 or −1: which way a force pushes the width.
    engine::Vec3 originScale{1, 1, 1};  /// Resting scale.
    engine::Vec3 currentScale{1, 1, 1}; // the spring's scale
    float velocity = 0;                 // of the x scale, per second
    float s = 1;                        // the area kept: originScale.x × originScale.y
    float currentForce = 0;
    float acceleration = 0;

    static void Reflect(engine::TypeBuilder<JellyEffect>& t);  // content fields and AddForce
    void Start() override;                                     // rests at originScale
    void Update() override;                                    // one spring step on the frame time
    void AddForce(float force);                                // velocity += initDirX × force
};
