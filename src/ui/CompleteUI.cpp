/*
 * Shows and hides the result screen by switching its own scene object, and registers both methods
 * by name through Reflect.
 */
#include "ui/CompleteUI.h"

#include "platform/content/TypeRegistration.h"
#include "platform/core/SceneObject.h"

void CompleteUI::Show() { sceneObject().SetActive(true); }

void CompleteUI::Close() { sceneObject().SetActive(false); }

void CompleteUI::Reflect(engine::TypeBuilder<CompleteUI>& t) { t.Method("Show", &CompleteUI::Show).Method("Close", &CompleteUI::Close); }

PP_REGISTER_TYPE(CompleteUI, "CompleteUI", engine::Behaviour);
