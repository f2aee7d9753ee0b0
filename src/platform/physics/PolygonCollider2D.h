#pragma once
#include <span>
#include <vector>

#include "platform/physics/Collider.h"

namespace engine {

template <class T>
class TypeBuilder;

/// One or more closed outlines; concave ones are split into convex pieces Box2D can take. A new
/// path is checked when it is set: a degenerate one is refused with std::invalid_argument and the
/// old path stays.
class PolygonCollider2D final : public Collider {
public:
    static void Reflect(TypeBuilder<PolygonCollider2D>& t);  // content fields and event methods
    PolygonCollider2D();  // a unit square, as a fresh collider is expected to have a shape

    int pathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);                           // new paths are empty; >= 0
    const std::vector<Vec2>& GetPath(int index) const;      // object space
    void SetPath(int index, std::span<const Vec2> points);  // replaces path `index`
    const std::vector<Vec2>& points() const { return GetPath(0); }
    void SetPoints(std::span<const Vec2> points);           // one path only
    int pieceCount() const;                                 // convex pieces over all paths

private:
    struct Path {
        std::vector<Vec2> points;
        std::vector<std::vector<Vec2>> pieces;  // convex, at most 8 vertices each
    };
    void BuildShapes(ShapeBuilder& builder) const override;
    std::vector<Path> paths_;
};

}  // namespace engine
