/*
 * Hides the panel by deactivating its scene object; the method is registered as _Close, underscore
 * included.
 */
#include "ui/LevelsUI.h"

#include "platform/content/TypeRegistration.h"
#include "platform/core/SceneObject.h"

void LevelsUI::_Close() { sceneObject().SetActive(false); }

void LevelsUI::Reflect(engine::TypeBuilder<LevelsUI>& t) { t.Method("_Close", &LevelsUI::_Close); }

PP_REGISTER_TYPE(LevelsUI, "LevelsUI", engine::Behaviour);
