#pragma once
#include "platform/physics/Collider.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A circle; its radius grows with the larger of the object's two axis scales.
class CircleCollider2D final : public Collider {
public:
    static void Reflect(TypeBuilder<CircleCollider2D>& t);  // content fields and event methods
    float radius() const { return radius_; }  // object space
    void SetRadius(float radius);             // > 0

private:
    void BuildShapes(ShapeBuilder& builder) const override;
    float radius_ = 0.5f;
};

}  // namespace engine
