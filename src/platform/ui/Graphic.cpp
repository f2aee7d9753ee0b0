/*
 * Multiplies a graphic's colour by its state tint and feeds both into the draw digest.
 */
#include "platform/ui/Graphic.h"

#include "platform/content/TypeBuilder.h"
#include "platform/ui/DrawKey.h"

namespace engine {

Color Graphic::DrawColor(float groupAlpha) const {
    return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
            color.a * stateTint_.a * groupAlpha};
}

// The group alpha that Draw receives is not part of this key.
void Graphic::AddDrawKey(DrawKey& key) const { key.Add(color).Add(stateTint_); }

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
