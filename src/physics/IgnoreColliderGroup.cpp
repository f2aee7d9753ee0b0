/*
 * Hands cols to IgnoreColliders::IgnoreEachOther at Start, so the list must be filled by then;
 * later changes are not passed on.
 */
#include "physics/IgnoreColliderGroup.h"

#include "physics/IgnoreColliders.h"
#include "platform/content/TypeRegistration.h"

using namespace engine;

void IgnoreColliderGroup::Start() { IgnoreColliders::IgnoreEachOther(cols); }

void IgnoreColliderGroup::Reflect(TypeBuilder<IgnoreColliderGroup>& t) { t.Field("cols", &IgnoreColliderGroup::cols); }

PP_REGISTER_TYPE(IgnoreColliderGroup, "IgnoreColliderGroup", engine::Behaviour);
