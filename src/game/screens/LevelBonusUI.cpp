/*
 * Opens an offer for a bonus level and ends it in one of two ways: the advert's callback starts
 * the level, or a refusal runs the stored continuation. Show also runs that continuation at once
 * when there is no bonus level, so the caller's flow goes on.
 */
#include "game/screens/LevelBonusUI.h"

#include <utility>

#include "foundation/Extension.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlay.h"
#include "game/flow/Level.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "services/BridgeController.h"
#include "game/screens/ScreenEvent.h"
#include "presentation/buttons/UiPicture.h"

using namespace engine;

void LevelBonusUI::Show(int levelId, std::function<void()> callback) {
    // Stored before the lookup, because runIgnoreCallback takes it from the field.
    ignoreCallback = std::move(callback);
    GamePlay* play = GamePlay::instance();
    Level* bonus = play ? play->GetLevelBonusPrefab(levelId) : nullptr;
    if (!bonus) {
        runIgnoreCallback();
        return;
    }
    if (levelIcon) {
        const std::vector<Level::Picture> pictures = bonus->GetStartSprites();
        // A level with no start pictures passes null, as pictures[0] would be out of range.
        UiPicture::Put(*levelIcon, pictures.empty() ? nullptr : pictures[0]);
        UiPicture::FitHeight(*levelIcon, kIconHeight);
    }
    sceneObject().SetActive(true);
}

void LevelBonusUI::_play() {
    VEXA::BridgeController* bridge = VEXA::BridgeController::instance();
    if (!bridge) return;
    Ref<LevelBonusUI> self(this);
    bridge->ShowRewardedAds([self] {
        GamePlay* play = GamePlay::instance();
        GameManager* manager = GameManager::instance();
        // Both are checked before anything starts, so a missing manager leaves the offer open. An
        // accepted offer does not run ignoreCallback.
        if (!play || !manager) return;
        play->PlayCurrentLevel(true);
        if (self) self->sceneObject().SetActive(false);
        ScreenEvent::Send("bonus_lvl_" + Extension::ConvertToStt(manager->userData.currentLevelBonusId(), 3));
    });
}

void LevelBonusUI::_noThanks() {
    runIgnoreCallback();
    sceneObject().SetActive(false);
}

void LevelBonusUI::runIgnoreCallback() {
    // Cleared before it runs: the continuation may open this offer again.
    std::function<void()> callback = std::move(ignoreCallback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    ignoreCallback = nullptr;
    if (callback) callback();
}

void LevelBonusUI::Reflect(TypeBuilder<LevelBonusUI>& t) {
    t.Field("levelIcon", &LevelBonusUI::levelIcon).Method("_play", &LevelBonusUI::_play).Method("_noThanks", &LevelBonusUI::_noThanks);
}
