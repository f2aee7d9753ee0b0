/*
 * Registers a component type that content can name; it reflects no fields.
 */
#include "ui/CacEdit.h"

#include "platform/content/TypeRegistration.h"

void CacEdit::Reflect(engine::TypeBuilder<CacEdit>&) {}

PP_REGISTER_TYPE(CacEdit, "CacEdit", engine::Behaviour);
