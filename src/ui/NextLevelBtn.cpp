/*
 * Takes a click through several steps before the next level starts: the bonus offer, the rating
 * prompt, then an interstitial ad. The steps hand over by callback or routine and look the
 * singletons up afresh, since time may pass in between. The chain ends in nextLevel.
 */
#include "ui/NextLevelBtn.h"

#include "gameflow/GameManager.h"
#include "gameflow/GamePlay.h"
#include "platform/content/TypeRegistration.h"
#include "platform/core/SceneObject.h"
#include "services/BridgeController.h"
#include "services/GameConfig.h"
#include "ui/RateGame.h"

using namespace engine;

void NextLevelBtn::click() {
    GamePlay* play = GamePlay::instance();
    if (!play) return;
    Ref<NextLevelBtn> self(this);
    play->CheckLevelBonus([self] {
        if (self) self->press();
    });
}

void NextLevelBtn::press() {
    GamePlay* play = GamePlay::instance();
    if (play && play->rateGame && play->rateGame->CheckRate())
        StartRoutine(waitRating());
    else
        checkInter();
}

Routine NextLevelBtn::waitRating() {
    // Polls until the prompt is closed; the loss of GamePlay or of the prompt also ends the wait,
    // so the chain still goes on.
    while (true) {
        GamePlay* play = GamePlay::instance();
        if (!play || !play->rateGame || !play->rateGame->sceneObject().activeInHierarchy()) break;
        co_await WaitSeconds(kRatingCheckInterval);
    }
    checkInter();
}

void NextLevelBtn::checkInter() {
    GameManager* manager = GameManager::instance();
    VEXA::BridgeController* bridge = VEXA::BridgeController::instance();
    // With level 8 current this is 7; without a manager it is -1.
    const int lastFinished = manager ? manager->userData.currentLevelId() - 1 : -1;
    if (!bridge || !VEXA::GameConfig::CanShowInter(lastFinished)) {
        nextLevel();
        return;
    }
    Ref<NextLevelBtn> self(this);
    bridge->ShowInterAds([self] {
        if (self) self->nextLevel();
    }, false);
}

void NextLevelBtn::nextLevel() {
    GamePlay* play = GamePlay::instance();
    GameManager* manager = GameManager::instance();
    if (!play || !manager) return;
    if (play->CheckLevel(manager->userData.currentLevelId(), false))
        play->PlayCurrentLevel(false);
    else
        play->ShowPrepareUpdateUI();
}

PP_REGISTER_TYPE(NextLevelBtn, "NextLevelBtn", VButton);
