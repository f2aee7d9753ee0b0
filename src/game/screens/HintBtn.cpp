/*
 * Trades a rewarded advert for the current option's hint. Check reads the level's state, while a
 * press works only through the advert's callback, which looks up the controller and level afresh
 * since either may have gone by then.
 */
#include "game/screens/HintBtn.h"

#include "foundation/Extension.h"
#include "game/flow/GamePlay.h"
#include "game/flow/Level.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "services/BridgeController.h"
#include "game/screens/ScreenEvent.h"

using namespace engine;

void HintBtn::Check() {
    GamePlay* play = GamePlay::instance();
    Level* level = play ? play->playingData.level.get() : nullptr;
    // With no controller or no level, no hint is open, so the button is shown.
    const bool closed = !(level && level->HintOpened());
    sceneObject().SetActive(closed);
    // A hint bought for an earlier option must not keep the button dead for this one.
    if (Button* b = button(); b && closed) b->interactable = true;
}

void HintBtn::click() {
    VEXA::BridgeController* bridge = VEXA::BridgeController::instance();
    if (!bridge) return;
    Ref<HintBtn> self(this);
    bridge->ShowRewardedAds([self] {
        GamePlay* play = GamePlay::instance();
        if (!self || !play || !play->playingData.level) return;
        play->playingData.level->ShowHint();
        // The button stays unpressable until a later Check finds the hint closed.
        if (Button* b = self->button()) b->interactable = false;
        ScreenEvent::Send("hint_" + Extension::ConvertToStt(play->playingData.levelId, 3));
    });
}
