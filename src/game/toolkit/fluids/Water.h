#pragma once
// Water: a surface that leans with its drops. Every physics step its up axis points against the
// drops' average velocity plus gravity, so a still pool stands upright and a moving one leans.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"

class Water : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Rigidbody2D>> rbs;  /// The drops it follows.
    engine::Vec2 vel;                                   // their average velocity at the last step

    void FixedUpdate() override;

    static void Reflect(engine::TypeBuilder<Water>& t);
};
