/*
 * Stores each outline together with the convex pieces it splits into, so the splitting is done
 * once in SetPath and BuildShapes only maps finished pieces into body space. SetPathCount and
 * SetPath end in ShapeChanged, and SetPoints gets there through SetPath.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <box2d/b2_settings.h>

#include <stdexcept>
#include <string>

#include "platform/physics/ConvexDecomposition.h"
#include "platform/physics/ShapeBuilder.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() {
    const Vec2 square[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    SetPoints(square);
}

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0) throw std::invalid_argument("path count of " + DebugName() + " must be >= 0, not " + std::to_string(count));
    // Shrinking drops paths from the end. Added paths have no pieces, so they give no shapes until
    // SetPath fills them.
    paths_.resize(static_cast<size_t>(count));
    ShapeChanged();
}

const std::vector<Vec2>& PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount())
        throw std::out_of_range("path " + std::to_string(index) + " of " + DebugName() + " does not exist (it has " +
                                std::to_string(pathCount()) + ")");
    return paths_[static_cast<size_t>(index)].points;
}

void PolygonCollider2D::SetPath(int index, std::span<const Vec2> points) {
    if (index < 0 || index >= pathCount())
        throw std::out_of_range("path " + std::to_string(index) + " of " + DebugName() + " does not exist (it has " +
                                std::to_string(pathCount()) + ")");
    Path path;
    path.points.assign(points.begin(), points.end());
    // The work is done on a local Path, so a refused outline leaves paths_ as it was.
    try {
        path.pieces = ConvexDecomposition::Decompose(points, b2_maxPolygonVertices);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument("path " + std::to_string(index) + " of " + DebugName() + " is degenerate: " + e.what());
    }
    paths_[static_cast<size_t>(index)] = std::move(path);
    ShapeChanged();
}

void PolygonCollider2D::SetPoints(std::span<const Vec2> points) {
    std::vector<Path> previous = paths_;
    // SetPath accepts only an existing index, so path 0 must be there first; the copy in previous
    // restores all old paths if it throws.
    paths_.assign(1, Path{});
    try {
        SetPath(0, points);
    } catch (...) {
        paths_ = std::move(previous);
        throw;
    }
}

int PolygonCollider2D::pieceCount() const {
    int count = 0;
    for (const Path& path : paths_) count += static_cast<int>(path.pieces.size());
    return count;
}

void PolygonCollider2D::BuildShapes(ShapeBuilder& builder) const {
    std::vector<Vec2> points;
    for (const Path& path : paths_)
        for (const std::vector<Vec2>& piece : path.pieces) {
            points.clear();
            // The offset is added in object space, so the object's scale applies to it too: at
            // scale 2, point 0.5 with offset 1 lands 3 from the object's origin.
            for (Vec2 p : piece) points.push_back(builder.ToBody(p + offset()));
            builder.AddPolygon(points);
        }
}

}  // namespace engine
