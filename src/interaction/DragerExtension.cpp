/*
 * Passes a Release call on to the dragger of the current GamePlay, and does nothing when there is
 * no play or no dragger.
 */
#include "interaction/DragerExtension.h"

#include "gameflow/GamePlay.h"
#include "interaction/Drager.h"
#include "platform/content/TypeRegistration.h"

namespace Game {

void DragerExtension::Release() {
    GamePlay* play = GamePlay::instance();
    if (play && play->dragger) play->dragger->Release();
}

void DragerExtension::Reflect(engine::TypeBuilder<DragerExtension>& t) { t.Method("Release", &DragerExtension::Release); }

}  // namespace Game

PP_REGISTER_TYPE(Game::DragerExtension, "Game.DragerExtension", engine::Behaviour);
