/*
 * Keeps a circle's radius in object space and scales it only when the shape is built.
 */
#include "platform/physics/CircleCollider2D.h"

#include <stdexcept>
#include <string>

#include "platform/physics/ShapeBuilder.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    // The negated test also refuses NaN, and throwing first leaves the old radius.
    if (!(radius > 0)) throw std::invalid_argument("radius of " + DebugName() + " must be > 0, not " + std::to_string(radius));
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeBuilder& builder) const {
    builder.AddCircle(builder.ToBody(offset()), radius_ * builder.RadiusScale());
}

}  // namespace engine
