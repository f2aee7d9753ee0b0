/*
 * Exposes sfxId as a reflected field and registers the type.
 */
#include "ui/SlideSFX.h"

#include "platform/content/TypeRegistration.h"

void SlideSFX::Reflect(engine::TypeBuilder<SlideSFX>& t) { t.Field("sfxId", &SlideSFX::sfxId); }

PP_REGISTER_TYPE(SlideSFX, "SlideSFX", engine::Behaviour);
