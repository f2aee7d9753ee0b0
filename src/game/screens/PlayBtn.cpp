/*
 * Passes the press to the play controller, if there is one.
 */
#include "game/screens/PlayBtn.h"

#include "game/flow/GamePlay.h"
#include "platform/content/TypeBuilder.h"

void PlayBtn::click() {
    if (GamePlay* play = GamePlay::instance()) play->PressPlay();
}
