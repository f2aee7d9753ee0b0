/*
 * Registers the type with no fields or methods to set.
 */
#include "presentation/anim/CacEdit.h"

#include "platform/content/TypeBuilder.h"

void CacEdit::Reflect(engine::TypeBuilder<CacEdit>&) {}
