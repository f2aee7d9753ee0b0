#include "game/screens/NextLevelBtn.h"

#include "game/flow/GameManager.h"
#include "game/flow/GamePlay.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "services/BridgeController.h"
#include "services/GameConfig.h"
#include "game/screens/RateGame.h"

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
        // The play controller runs the wait: after a declined bonus offer the result screen, and
        // this button with it, is hidden and could not run a routine of its own.
        play->StartRoutine(waitRating(Ref<NextLevelBtn>(this)));
    else
        checkInter();
}

Routine NextLevelBtn::waitRating(Ref<NextLevelBtn> self) {
    while (true) {
        GamePlay* play = GamePlay::instance();
        if (!play || !play->rateGame || !play->rateGame->sceneObject().activeInHierarchy()) break;
        co_await WaitSeconds(kRatingCheckInterval);
    }
    if (self) self->checkInter();
}

void NextLevelBtn::checkInter() {
    GameManager* manager = GameManager::instance();
    VEXA::BridgeController* bridge = VEXA::BridgeController::instance();
    // The progress counter less one: the last level finished in order.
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
