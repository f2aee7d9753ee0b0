#pragma once
// A closed spline of points, each with a left and a right tangent, joined by cubic Bézier
// segments; filled (a colour, or a sprite stretched over the shape's bounds and tinted by it)
// and edged. The outline is tessellated again only after the spline changes.
#include <memory>
#include <vector>

#include "platform/render/PolygonTriangulator.h"
#include "platform/core/Math.h"
#include "platform/render/Renderable.h"
#include "platform/render/Sprite.h"
#include "platform/render/Vertex.h"

namespace engine {

template <class T> class TypeBuilder;

/// One point of a sprite shape's spline, in its object's space.
struct SplinePoint {
    Vec2 position;
    Vec2 leftTangent;   /// Offset from the point to the control point of the segment arriving from the previous point.
    Vec2 rightTangent;  /// Offset from the point to the control point of the segment leaving for the next point.

    static void Reflect(TypeBuilder<SplinePoint>& t);
};

class SpriteShape : public Renderable {
public:
    static constexpr float MinimumPointDistance = 0.01f;  // world units between neighbouring points

    Color fillColor = Color::White();          /// The fill, or the tint of the fill sprite.
    std::shared_ptr<const Sprite> fillSprite;  /// Stretched over the shape's bounds; null fills with the colour.
    Color edgeColor = Color::Black();
    float edgeWidth = 0.05f;                   /// Full width of the edge line, world units; 0 draws none.

    // The spline. A change that brings a point closer than MinimumPointDistance to a
    // neighbour throws SplineError and leaves the spline as it was; a bad index throws
    // std::out_of_range.
    int pointCount() const { return static_cast<int>(points_.size()); }
    const std::vector<SplinePoint>& points() const { return points_; }
    void SetPoints(std::vector<SplinePoint> points);  // replaces the whole spline
    const SplinePoint& GetPoint(int index) const;
    void SetPosition(int index, Vec2 position);
    void SetLeftTangent(int index, Vec2 tangent);
    void SetRightTangent(int index, Vec2 tangent);
    void InsertPointAt(int index, Vec2 position);  // 0..pointCount; tangents start at zero
    void Clear();                                  // no points

    void Draw(RenderContext& context) override;

    static void Reflect(TypeBuilder<SpriteShape>& t);

private:
    void CheckIndex(int index, int count) const;
    void CheckDistance(Vec2 position, int neighbour, const char* what) const;
    void Tessellate();

    std::vector<SplinePoint> points_;
    bool dirty_ = true;
    std::vector<Vec2> outline_;      // object space
    std::vector<int> fillIndices_;
    Rect bounds_;                    // of the outline, object space
    PolygonTriangulator triangulator_;
    std::vector<Vec2> screen_;       // the outline this frame, pixels
    std::vector<Vertex> vertices_;   // the sprite fill this frame
};

}  // namespace engine
