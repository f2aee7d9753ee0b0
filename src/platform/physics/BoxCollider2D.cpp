/*
 * Checks and stores a rectangle's size and edge radius, and turns them into one polygon in body
 * space when shapes are built.
 */
#include "platform/physics/BoxCollider2D.h"

#include <stdexcept>
#include <string>

#include "platform/physics/ShapeBuilder.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    // Written as a negated comparison so that NaN is refused too; the old size survives a throw.
    if (!(size.x > 0) || !(size.y > 0))
        throw std::invalid_argument("size of " + DebugName() + " must be > 0 in x and y, not (" + std::to_string(size.x) +
                                    ", " + std::to_string(size.y) + ")");
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    if (!(radius >= 0)) throw std::invalid_argument("edge radius of " + DebugName() + " must be >= 0, not " + std::to_string(radius));
    edgeRadius_ = radius;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& builder) const {
    // Size (2, 1) at offset (0, 0) gives corners (-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5) before
    // ToBody.
    const Vec2 h = size_ / 2, o = offset();
    const Vec2 corners[4] = {builder.ToBody(o + Vec2{-h.x, -h.y}), builder.ToBody(o + Vec2{h.x, -h.y}),
                             builder.ToBody(o + Vec2{h.x, h.y}), builder.ToBody(o + Vec2{-h.x, h.y})};
    builder.AddPolygon(corners, edgeRadius_ * builder.RadiusScale());
}

}  // namespace engine
