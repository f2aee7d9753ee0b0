#include "game/screens/CanvasFix.h"

#include "game/flow/GameManager.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/CanvasScaler.h"

void CanvasFix::Reflect(engine::TypeBuilder<CanvasFix>&) {}

void CanvasFix::Start() {
    engine::CanvasScaler* scaler = GetComponent<engine::CanvasScaler>();
    GameManager* manager = GameManager::instance();
    if (!scaler || !manager) return;
    // Below 1 the screen is wider than 16:9, so its height is what limits the layout.
    scaler->matchWidthOrHeight = manager->camRatio < 1 ? 1.0f : 0.0f;
}
