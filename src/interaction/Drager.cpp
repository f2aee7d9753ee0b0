/*
 * Registers Drager as a Behaviour and gives it a Release that does nothing.
 */
#include "interaction/Drager.h"

#include "platform/content/TypeRegistration.h"

void Drager::Release() {}

PP_REGISTER_TYPE(Drager, "Drager", engine::Behaviour);
