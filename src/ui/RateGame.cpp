/*
 * Registers the rating prompt type, whose one method is inline.
 */
#include "ui/RateGame.h"

#include "platform/content/TypeRegistration.h"

PP_REGISTER_TYPE(RateGame, "RateGame", engine::Behaviour);
