/*
 * Shows one item's picture and, once a rewarded advert calls back, selects that item in the
 * playing level and closes the chooser. SetData has to come before a press, because the callback
 * reads itemId when it runs.
 */
#include "game/screens/ItemBtn.h"

#include "foundation/Extension.h"
#include "game/flow/GamePlay.h"
#include "game/flow/Level.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "services/BridgeController.h"
#include "game/screens/ChooseItemUI.h"
#include "game/screens/ScreenEvent.h"
#include "presentation/buttons/UiPicture.h"

using namespace engine;

void ItemBtn::Awake() {
    VButton::Awake();
    chooseItemUI = Extension::GetComponentT<ChooseItemUI>(this);
}

void ItemBtn::SetData(int id, const Picture& picture) {
    itemId = id;
    if (iconImg) {
        UiPicture::Put(*iconImg, picture);
        // Fitted after the picture is put in, since the width follows that picture's shape.
        UiPicture::FitHeight(*iconImg, kIconHeight);
    }
    sceneObject().SetActive(true);
}

void ItemBtn::click() {
    VEXA::BridgeController* bridge = VEXA::BridgeController::instance();
    if (!bridge) return;
    Ref<ItemBtn> self(this);
    bridge->ShowRewardedAds([self] {
        GamePlay* play = GamePlay::instance();
        // If the button, controller or level has gone during the advert, nothing is selected and
        // no event is sent.
        if (!self || !play || !play->playingData.level) return;
        play->playingData.level->SelectItem(self->itemId, true);
        if (self->chooseItemUI) self->chooseItemUI->Close();
        ScreenEvent::Send("item_rw_" + Extension::ConvertToStt(play->playingData.levelId, 3));
    });
}

void ItemBtn::Reflect(TypeBuilder<ItemBtn>& t) { t.Field("iconImg", &ItemBtn::iconImg); }
