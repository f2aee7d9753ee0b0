/*
 * Looks the drag controller up through GamePlay on each call and does nothing when either is
 * missing.
 */
#include "game/interaction/DragerExtension.h"

#include "game/flow/GamePlay.h"
#include "game/interaction/Drager.h"
#include "platform/content/TypeBuilder.h"

namespace Game {

void DragerExtension::Release() {
    GamePlay* play = GamePlay::instance();
    if (play && play->dragger) play->dragger->Release();
}

void DragerExtension::Reflect(engine::TypeBuilder<DragerExtension>& t) { t.Method("Release", &DragerExtension::Release); }

}  // namespace Game
