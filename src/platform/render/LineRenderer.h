#pragma once
// A polyline through its points, its width and colour running from the start values to the
// end values along its length. Widths are world units whatever the object's scale.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderable.h"

namespace engine {

template <class T> class TypeBuilder;

class LineRenderer : public Renderable {
public:
    float startWidth = 0.1f;              /// Full width at the first point, world units.
    float endWidth = 0.1f;                /// Full width at the last point, world units.
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;            /// Points are world positions; otherwise in the object's space.

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);                    // new points start at the origin; throws std::out_of_range below 0
    Vec3 GetPosition(int index) const;                   // throws std::out_of_range
    void SetPosition(int index, Vec3 position);          // throws std::out_of_range
    const std::vector<Vec3>& positions() const { return positions_; }
    void SetPositions(const std::vector<Vec3>& positions);  // replaces every point

    void Draw(RenderContext& context) override;

    static void Reflect(TypeBuilder<LineRenderer>& t);

private:
    void CheckIndex(int index) const;

    std::vector<Vec3> positions_;
    std::vector<Vec2> screen_;  // the points this frame, pixels
};

}  // namespace engine
