#pragma once
// CacEdit: a marker that authoring tools look for; it has no fields and no behaviour.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

class CacEdit : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<CacEdit>& t);  // no fields
};
