/*
 * Draws one entry of the level list and starts its level when pressed. SetData builds the pictures
 * once, and Refresh then updates only the checks and the lock state on them. A press goes from the
 * interstitial's callback to play, which hands the start of the level to the scene-change fade, or
 * runs it directly when there is none.
 */
#include "game/screens/LevelBtn.h"

#include <string>

#include "game/flow/GameManager.h"
#include "game/flow/GamePlay.h"
#include "platform/content/Instantiate.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "services/BridgeController.h"
#include "presentation/buttons/UiPicture.h"

using namespace engine;

void LevelBtn::SetData(int id, bool isLocked, const std::vector<Picture>& sprs, const std::vector<bool>& played) {
    levelId = id;
    locked = isLocked;
    // images_[i] shows sprs[i], with levelImg at 0; applyChecks relies on this order to match
    // pictures to options. With no sprites, levelImg keeps its picture and is the only entry.
    images_.clear();
    if (levelImg) {
        images_.push_back(levelImg);
        if (!sprs.empty()) {
            UiPicture::Put(*levelImg, sprs[0]);
            levelImg->SetNativeSize();
        }
        levelImg->color = locked ? kLockedTint : Color::White();
        for (size_t i = 1; i < sprs.size(); ++i) {
            Image& clone = Instantiate(*levelImg, levelImg->sceneObject().parent());
            UiPicture::Put(clone, sprs[i]);
            clone.SetNativeSize();
            images_.push_back(&clone);
        }
    }
    // Level 0 reads "1".
    if (idText) idText->text = std::to_string(levelId + 1);
    applyLock();
    applyChecks(played);
}

void LevelBtn::Refresh(bool isLocked, const std::vector<bool>& played) {
    // Done before the early return, since an option may have been played while the lock state
    // stayed the same.
    applyChecks(played);
    if (locked == isLocked) return;
    locked = isLocked;
    applyLock();
}

void LevelBtn::applyLock() {
    for (const Ref<Image>& image : images_)
        if (image) image->color = locked ? kLockedTint : Color::White();
    if (lockIcon) lockIcon->SetActive(locked);
    if (Button* b = button()) b->interactable = !locked;
}

// Options past the end of played count as not played: with two pictures and played {true}, the
// first check is shown and the second hidden. A picture without a "Check" child is passed over.
void LevelBtn::applyChecks(const std::vector<bool>& played) {
    for (size_t i = 0; i < images_.size(); ++i)
        if (images_[i])
            if (SceneObject* check = images_[i]->sceneObject().FindChild("Check")) check->SetActive(i < played.size() && played[i]);
}

void LevelBtn::click() {
    VEXA::BridgeController* bridge = VEXA::BridgeController::instance();
    if (!bridge) return;
    Ref<LevelBtn> self(this);
    bridge->ShowInterAds([self] {
        if (self) self->play();
    }, false);
}

void LevelBtn::play() {
    // The number is copied so that the start does not depend on this button still existing when
    // the fade runs it.
    const int id = levelId;
    auto start = [id] {
        GamePlay* gamePlay = GamePlay::instance();
        if (!gamePlay) return;
        if (gamePlay->homeUI) gamePlay->homeUI->SetActive(false);
        gamePlay->Play(id, false, std::nullopt);
    };
    GameManager* manager = GameManager::instance();
    if (!manager || !manager->changeSceneEffect) {
        Log::Warning("no scene-change fade; level " + std::to_string(id + 1) + " starts at once");
        start();
        return;
    }
    manager->changeSceneEffect->Play(kFadeIn, kFadeOut, start);
}

void LevelBtn::Reflect(TypeBuilder<LevelBtn>& t) {
    t.Field("idText", &LevelBtn::idText).Field("levelImg", &LevelBtn::levelImg).Field("lockIcon", &LevelBtn::lockIcon);
}
