/*
 * Fills and shows the chooser, then hides it again on Close, switching the banner the opposite way
 * each time unless the setting leaves it alone.
 */
#include "game/screens/ChooseItemUI.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "services/BridgeController.h"
#include "services/GameConfig.h"
#include "game/screens/ItemBtn.h"

namespace {

// Null without a bridge or its manager, so callers test the result.
VEXA::GAManager* SecondAdSdk() {
    VEXA::BridgeController* bridge = VEXA::BridgeController::instance();
    return bridge ? bridge->_GAManager.get() : nullptr;
}

}  // namespace

void ChooseItemUI::SetData(const std::vector<Picture>& sprs) {
    // Stops at the shorter list: 3 buttons with 2 pictures set items 1 and 2 and leave the third
    // button untouched.
    for (size_t k = 0; k < itemBtns.size() && k < sprs.size(); ++k)
        if (itemBtns[k]) itemBtns[k]->SetData(static_cast<int>(k) + 1, sprs[k]);
    sceneObject().SetActive(true);
    if (!VEXA::GameConfig::ChooseItemAdsBanner())
        if (VEXA::GAManager* ga = SecondAdSdk()) ga->HideBanner();
}

void ChooseItemUI::Close() {
    sceneObject().SetActive(false);
    if (!VEXA::GameConfig::ChooseItemAdsBanner())
        if (VEXA::GAManager* ga = SecondAdSdk()) ga->ShowBanner();
}

void ChooseItemUI::Reflect(engine::TypeBuilder<ChooseItemUI>& t) {
    t.Field("itemBtns", &ChooseItemUI::itemBtns).Method("Close", &ChooseItemUI::Close);
}
