#include "game/screens/RateGame.h"

#include "platform/content/TypeBuilder.h"
