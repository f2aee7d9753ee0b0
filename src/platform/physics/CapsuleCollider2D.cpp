#include "platform/physics/CapsuleCollider2D.h"

#include <stdexcept>
#include <string>

#include "platform/physics/ShapeBuilder.h"

namespace engine {

void CapsuleCollider2D::SetSize(Vec2 size) {
    if (!(size.x > 0) || !(size.y > 0))
        throw std::invalid_argument("size of " + DebugName() + " must be > 0 in x and y, not (" + std::to_string(size.x) +
                                    ", " + std::to_string(size.y) + ")");
    size_ = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(ShapeBuilder& builder) const {
    // Scale the size along the object's own axes first, so a stretched capsule keeps round ends.
    const Vec2 axisX = builder.AxisX(), axisY = builder.AxisY();
    const float scaleX = axisX.Length(), scaleY = axisY.Length();
    if (scaleX <= 0 || scaleY <= 0) return;
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const Vec2 along = vertical ? axisY / scaleY : axisX / scaleX;
    const Vec2 across = vertical ? axisX / scaleX : axisY / scaleY;
    const float length = vertical ? size_.y * scaleY : size_.x * scaleX;
    const float width = vertical ? size_.x * scaleX : size_.y * scaleY;
    const Vec2 center = builder.ToBody(offset());
    const float radius = width / 2;
    const float reach = (length - width) / 2;  // centre to the centre of an end circle
    if (reach <= 0) {
        builder.AddCircle(center, radius);
        return;
    }
    const Vec2 box[4] = {center - along * reach - across * radius, center - along * reach + across * radius,
                         center + along * reach + across * radius, center + along * reach - across * radius};
    builder.AddPolygon(box);
    // Each circle overlaps the box by half, so half density makes the total the capsule's mass.
    builder.AddCircle(center + along * reach, radius, 0.5f);
    builder.AddCircle(center - along * reach, radius, 0.5f);
}

}  // namespace engine
