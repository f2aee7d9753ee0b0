/*
 * Calls the continuation straight away, skipping an empty one.
 */
#include "ui/LevelBonusUI.h"

#include "platform/content/TypeRegistration.h"

void LevelBonusUI::Show(int, std::function<void()> ignoreCallback) {
    if (ignoreCallback) ignoreCallback();
}

PP_REGISTER_TYPE(LevelBonusUI, "LevelBonusUI", engine::Behaviour);
