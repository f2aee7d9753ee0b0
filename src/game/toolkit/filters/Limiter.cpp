/*
 * Places the top and bottom walls from the camera ratio at start, then moves the top wall on each
 * physics step. While the top controls are showing, the wall follows their edge; otherwise it
 * returns to its resting height.
 */
#include "game/toolkit/filters/Limiter.h"

#include <optional>

#include "game/flow/GameManager.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasTree.h"

using namespace engine;

void Limiter::Start() {
    GameManager* manager = GameManager::instance();
    if (!manager) return;
    const float halfHeight = manager->camRatio * GameManager::kHalfHeightPerRatio;
    // With a half height of 10, the top wall goes to 11 and the bottom one to -9.
    if (topLimit) topLimit->SetPosition({0, halfHeight + 1, topLimit->position().z});
    if (botLimit) botLimit->SetPosition({0, -(halfHeight - 1), botLimit->position().z});
    restingTop_ = halfHeight + 1;
    placed_ = true;
}

void Limiter::FixedUpdate() {
    // Until Start has found the manager there is no resting height to return to.
    if (!placed_ || !topLimit) return;
    float y = restingTop_;
    const Camera* camera = Camera::main();
    if (topControls && topControls->activeInHierarchy() && camera) {
        if (std::optional<UiFrame> frame = CanvasTree::FrameOf(*topControls)) {
            const Rect area = frame->ScreenBounds();
            const float edge = camera->ScreenToWorldPoint({area.Center().x, area.y + area.height}).y;
            const BoxCollider2D* wall = topLimit->GetComponent<BoxCollider2D>();
            // Puts the wall's lower face on the edge: at scale 1, a height of 2 and no offset give
            // edge + 1.
            y = edge + (wall ? wall->size().y * topLimit->lossyScale().y / 2 - wall->offset().y : 0);
        }
    }
    if (topLimit->position().y != y) topLimit->SetPosition({0, y, topLimit->position().z});
}

void Limiter::Reflect(TypeBuilder<Limiter>& t) {
    t.Field("topLimit", &Limiter::topLimit).Field("botLimit", &Limiter::botLimit).Field("topControls", &Limiter::topControls);
}
