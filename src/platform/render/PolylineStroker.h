#pragma once
// Turns a polyline into triangles: mitred joins, bevelled where the miter would reach further
// than four half-widths or where a short segment would fold the inner corner over, flat ends
// when open. Width and colour may change from point to point. Where the line bends tighter
// than its half-width the inner sides overlap, which only a translucent stroke shows. Keeps its
// buffers so lines redrawn every frame allocate nothing.
#include <array>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Vertex.h"

namespace engine {

class PolylineStroker {
public:
    struct Point {
        Vec2 position;  /// Pixels.
        float width;    /// Full width across the line at this point, pixels.
        Color color;
    };

    // Replaces vertices and indices with the stroke; points closer than a hundredth of a
    // pixel to the previous one are skipped. Fewer than two distinct points give nothing.
    void Stroke(std::span<const Point> points, bool closed, std::vector<Vertex>& vertices,
                std::vector<int>& indices);

private:
    struct Corner {
        Vec2 leftIn, rightIn;    // where the incoming segment ends
        Vec2 leftOut, rightOut;  // where the outgoing segment starts
        bool bevel = false;      // the gap between the segment ends is filled with gap[]
        std::array<Vec2, 3> gap{};
    };
    Corner Join(size_t at, bool closed) const;

    std::vector<Point> path;  // the points without near duplicates
    std::vector<Corner> corners;
};

}  // namespace engine
