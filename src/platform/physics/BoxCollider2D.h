#pragma once
#include "platform/physics/Collider.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A rectangle centred on the offset, with optionally rounded corners: the edge radius adds a
/// rounded skin of that thickness all round (it collides but adds no mass).
class BoxCollider2D final : public Collider {
public:
    static void Reflect(TypeBuilder<BoxCollider2D>& t);  // content fields and event methods
    Vec2 size() const { return size_; }       // object space
    void SetSize(Vec2 size);                  // both > 0
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);         // >= 0

private:
    void BuildShapes(ShapeBuilder& builder) const override;
    Vec2 size_{1, 1};
    float edgeRadius_ = 0;
};

}  // namespace engine
