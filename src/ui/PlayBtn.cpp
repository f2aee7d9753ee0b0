/*
 * Forwards a click to PressPlay, or does nothing without a GamePlay.
 */
#include "ui/PlayBtn.h"

#include "gameflow/GamePlay.h"
#include "platform/content/TypeRegistration.h"

void PlayBtn::click() {
    if (GamePlay* play = GamePlay::instance()) play->PressPlay();
}

PP_REGISTER_TYPE(PlayBtn, "PlayBtn", VButton);
