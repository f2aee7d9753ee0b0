#pragma once
// Limiter: when it starts, places the top and bottom stage walls for the screen's shape: with r
// the game manager's camera ratio (the view's half-height is r × 9.6), the top one a unit above
// the top edge, the bottom one a unit above the bottom edge. While the in-level controls at the
// top show (topControls), the top wall lies right under them, wherever the camera looks, so a
// flung body can neither hide behind them nor drop through them into the scene.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class Limiter : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> topLimit;     /// The top wall.
    engine::Ref<engine::SceneObject> botLimit;     /// The bottom wall.
    engine::Ref<engine::SceneObject> topControls;  /// The screen area of the top controls; none: the wall stays above the view.

    void Start() override;        // the walls are placed, when there is a game manager
    void FixedUpdate() override;  // the top wall follows the lower edge of the top controls

    static void Reflect(engine::TypeBuilder<Limiter>& t);

private:
    float restingTop_ = 0;  // where Start put the top wall
    bool placed_ = false;
};
