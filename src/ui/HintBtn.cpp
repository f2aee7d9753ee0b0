/*
 * Sets the button's visibility from the playing level; without a GamePlay or a level the button is
 * shown.
 */
#include "ui/HintBtn.h"

#include "gameflow/GamePlay.h"
#include "gameflow/Level.h"
#include "platform/content/TypeRegistration.h"
#include "platform/core/SceneObject.h"

void HintBtn::Check() {
    GamePlay* play = GamePlay::instance();
    Level* level = play ? play->playingData.level.get() : nullptr;
    sceneObject().SetActive(!(level && level->HintOpened()));
}

PP_REGISTER_TYPE(HintBtn, "HintBtn", engine::Behaviour);
