/*
 * Holds one item's id and picture, and on a click asks for a rewarded ad whose callback selects
 * that item in the playing level, closes the chooser and sends an event. SetData fills the button
 * before showing it, and a missing icon image is tolerated.
 */
#include "ui/ItemBtn.h"

#include "foundation/Extension.h"
#include "gameflow/GamePlay.h"
#include "gameflow/Level.h"
#include "platform/content/TypeRegistration.h"
#include "platform/core/SceneObject.h"
#include "services/BridgeController.h"
#include "ui/ChooseItemUI.h"
#include "ui/ScreenEvent.h"
#include "ui/UiPicture.h"

using namespace engine;

void ItemBtn::Awake() {
    VButton::Awake();
    chooseItemUI = Extension::GetComponentT<ChooseItemUI>(this);
}

void ItemBtn::SetData(int id, const Picture& picture) {
    itemId = id;
    if (iconImg) {
        UiPicture::Put(*iconImg, picture);
        UiPicture::FitHeight(*iconImg, kIconHeight);
    }
    sceneObject().SetActive(true);
}

void ItemBtn::click() {
    VEXA::BridgeController* bridge = VEXA::BridgeController::instance();
    if (!bridge) return;
    // The callback may run after the button or the level is gone, so it holds a Ref and checks
    // both before using them.
    Ref<ItemBtn> self(this);
    bridge->ShowRewardedAds([self] {
        GamePlay* play = GamePlay::instance();
        if (!self || !play || !play->playingData.level) return;
        play->playingData.level->SelectItem(self->itemId, true);
        if (self->chooseItemUI) self->chooseItemUI->Close();
        ScreenEvent::Send("item_rw_" + Extension::ConvertToStt(play->playingData.levelId, 3));
    });
}

void ItemBtn::Reflect(TypeBuilder<ItemBtn>& t) { t.Field("iconImg", &ItemBtn::iconImg); }

PP_REGISTER_TYPE(ItemBtn, "ItemBtn", VButton);
