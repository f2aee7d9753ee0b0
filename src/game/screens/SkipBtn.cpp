/*
 * Sorts a press into three cases: a bonus level does nothing, a level other than the one at the
 * counter opens the list, and the level at the counter is skipped after a rewarded advert.
 */
#include "game/screens/SkipBtn.h"

#include "foundation/Extension.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlay.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "services/BridgeController.h"
#include "game/screens/LevelsUI.h"
#include "game/screens/ScreenEvent.h"

void SkipBtn::click() {
    GamePlay* play = GamePlay::instance();
    GameManager* manager = GameManager::instance();
    if (!play || !manager) return;
    playingData = play->playingData;
    if (playingData.isBonusLevel) return;
    if (playingData.levelId != manager->userData.currentLevelId()) {
        // An older level is being replayed: the list lets the player go anywhere already reached.
        if (play->levelsUI) play->levelsUI->sceneObject().SetActive(true);
        return;
    }
    // Checked before the advert, so that nobody watches one when there is no next level to go to.
    if (!play->CheckLevel(playingData.levelId + 1, false)) return;
    VEXA::BridgeController* bridge = VEXA::BridgeController::instance();
    if (!bridge) return;
    // Copied now, so the event names the level that was skipped whatever Skip does to the play
    // data.
    const int skipped = playingData.levelId;
    bridge->ShowRewardedAds([skipped] {
        GamePlay* gamePlay = GamePlay::instance();
        if (!gamePlay) return;
        gamePlay->Skip();
        ScreenEvent::Send("skip_lvl_" + Extension::ConvertToStt(skipped, 3));
    });
}
