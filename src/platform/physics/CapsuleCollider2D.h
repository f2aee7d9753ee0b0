#pragma once
#include "platform/physics/Collider.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class CapsuleDirection2D { Vertical, Horizontal };

/// A rectangle with half-circle ends along its direction. Built as a box and two circles at half
/// density, so the mass matches the true capsule. When the size along the direction is no longer
/// than across it, it is a circle of the cross size.
class CapsuleCollider2D final : public Collider {
public:
    static void Reflect(TypeBuilder<CapsuleCollider2D>& t);  // content fields and event methods
    Vec2 size() const { return size_; }   // object space: full width and height, ends included
    void SetSize(Vec2 size);              // both > 0
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

private:
    void BuildShapes(ShapeBuilder& builder) const override;
    Vec2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
