/*
 * Pairs off the listed colliders once, at start; one added to the list later is not covered.
 */
#include "game/toolkit/filters/IgnoreColliderGroup.h"

#include "game/toolkit/filters/IgnoreColliders.h"
#include "platform/content/TypeBuilder.h"

using namespace engine;

void IgnoreColliderGroup::Start() { IgnoreColliders::IgnoreEachOther(cols); }

void IgnoreColliderGroup::Reflect(TypeBuilder<IgnoreColliderGroup>& t) { t.Field("cols", &IgnoreColliderGroup::cols); }
