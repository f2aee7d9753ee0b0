/*
 * Keeps a copy of the offered pictures and switches its scene object on and off; Reflect registers
 * Close by name.
 */
#include "ui/ChooseItemUI.h"

#include "platform/content/TypeRegistration.h"
#include "platform/core/SceneObject.h"

void ChooseItemUI::SetData(const std::vector<Picture>& sprs) {
    offered_ = sprs;
    sceneObject().SetActive(true);
}

void ChooseItemUI::Close() { sceneObject().SetActive(false); }

void ChooseItemUI::Reflect(engine::TypeBuilder<ChooseItemUI>& t) { t.Method("Close", &ChooseItemUI::Close); }

PP_REGISTER_TYPE(ChooseItemUI, "ChooseItemUI", engine::Behaviour);
