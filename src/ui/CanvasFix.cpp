#include "ui/CanvasFix.h"

#include "gameflow/GameManager.h"
#include "platform/content/TypeRegistration.h"
#include "platform/ui/CanvasScaler.h"

void CanvasFix::Reflect(engine::TypeBuilder<CanvasFix>&) {}

void CanvasFix::Start() {
    engine::CanvasScaler* scaler = GetComponent<engine::CanvasScaler>();
    GameManager* manager = GameManager::instance();
    if (!scaler || !manager) return;
    // Below 1 the screen is wider than 16:9, so its height is what limits the layout.
    scaler->matchWidthOrHeight = manager->camRatio < 1 ? 1.0f : 0.0f;
}

PP_REGISTER_TYPE(CanvasFix, "CanvasFix", engine::Behaviour);
