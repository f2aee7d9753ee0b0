#pragma once
// Limiter: when it starts, places the top and bottom stage walls for the screen's shape: with r
// the game manager's camera ratio (the view's half-height is r × 9.6), the top one a unit above
// the top edge, the bottom one a unit above the bottom edge.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class Limiter : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> topLimit;  /// The top wall.
    engine::Ref<engine::SceneObject> botLimit;  /// The bottom wall.

    void Start() override;  // the walls are placed, when there is a game manager

    static void Reflect(engine::TypeBuilder<Limiter>& t);
};
