#pragma once
// test: a small mass-spring cluster integrated by its own code, without the physics engine.
// Every pair of its points is joined by a Spring when it starts; every frame the springs and
// gravity push the points, which stay inside the ±5.4 square.
#include <vector>

#include "game/toolkit/softbody/MassPoint.h"
#include "game/toolkit/softbody/Spring.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class test : public engine::Behaviour {
public:
    static constexpr float kStillFrame = 1.0f / 60;  // the step of a frame that took no time

    engine::Vec2 gravity{0, -9.81f};                 /// Added to every point's force each frame.
    std::vector<engine::Ref<MassPoint>> points;      /// The cluster.
    std::vector<Spring> springs;                     // every pair, made at start
    float deltaTime = 0;                             // the current frame's step

    void Start() override;   // one spring per pair of points, i < j
    void Update() override;  // one step of deltaTime

    void Step(float frameTime);

    static void Reflect(engine::TypeBuilder<test>& t);
};
