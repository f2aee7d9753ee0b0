/*
 * Turns off collisions between two sides, once at start. Colliders on the same side are not
 * paired, so this leaves collisions among them as they were. Empty references on either side are
 * skipped.
 */
#include "game/toolkit/filters/IgnoreOtherCols.h"

#include "platform/content/TypeBuilder.h"
#include "platform/physics/Physics2D.h"

using namespace engine;

void IgnoreOtherCols::Start() {
    for (const Ref<Collider>& other : otherCols) {
        if (!other) continue;
        if (selfCol) Physics2D::IgnoreCollision(*other, *selfCol);
        for (const Ref<Collider>& self : selfCols)
            if (self) Physics2D::IgnoreCollision(*other, *self);
    }
}

void IgnoreOtherCols::Reflect(TypeBuilder<IgnoreOtherCols>& t) {
    t.Field("selfCol", &IgnoreOtherCols::selfCol).Field("selfCols", &IgnoreOtherCols::selfCols).Field("otherCols", &IgnoreOtherCols::otherCols);
}
