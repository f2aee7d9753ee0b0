#include "platform/render/TriangleTexels.h"

#include <algorithm>

#include "platform/render/TexturePixels.h"

namespace engine {

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }  // b > 0

// SDL's top-left rule on the edge a -> b of a triangle of the given winding.
bool TopLeft(SDL_Point a, SDL_Point b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

}  // namespace

TriangleTexels::TriangleTexels(const std::array<SDL_Point, 3>& corners, std::array<SDL_Point, 3> texels,
                               const TexturePixels& source_, const SDL_Rect& bounds)
    : source(source_) {
    // SDL works in half pixels, so that pixel centres (2x + 1, 2y + 1) are whole numbers.
    std::array<SDL_Point, 3> d{};
    for (int i = 0; i < 3; ++i) d[i] = {corners[i].x * 2, corners[i].y * 2};
    const int64_t signedArea = int64_t{d[1].x - d[0].x} * (d[2].y - d[0].y) - int64_t{d[1].y - d[0].y} * (d[2].x - d[0].x);
    if (signedArea == 0) return;
    const bool clockwise = signedArea > 0;
    const int64_t sign = clockwise ? 1 : -1;
    doubleArea = signedArea * sign;
    for (int i = 0; i < 3; ++i) {
        const SDL_Point a = d[(i + 1) % 3], b = d[(i + 2) % 3];
        const int64_t ex = b.x - a.x, ey = b.y - a.y;
        origin[i] = sign * (ex * (1 - a.y) - ey * (1 - a.x));
        stepX[i] = sign * -2 * ey;
        stepY[i] = sign * 2 * ex;
        bias[i] = TopLeft(a, b, clockwise) ? 0 : -1;
    }

    // SDL reaches the largest texel coordinate of a triangle only one short of it.
    auto lastTexelOnly = [&texels](int SDL_Point::*axis) {
        int low = texels[0].*axis, high = low;
        for (const SDL_Point& t : texels) low = std::min(low, t.*axis), high = std::max(high, t.*axis);
        if (high > low)
            for (SDL_Point& t : texels)
                if (t.*axis == high) --(t.*axis);
    };
    lastTexelOnly(&SDL_Point::x);
    lastTexelOnly(&SDL_Point::y);
    for (SDL_Point& t : texels) {  // where SDL would read outside the picture, its edge is read
        t.x = std::clamp(t.x, 0, source.Width() - 1);
        t.y = std::clamp(t.y, 0, source.Height() - 1);
    }
    texel = texels;

    const int left = std::min({corners[0].x, corners[1].x, corners[2].x});
    const int right = std::max({corners[0].x, corners[1].x, corners[2].x});
    const int top = std::min({corners[0].y, corners[1].y, corners[2].y});
    const int bottom = std::max({corners[0].y, corners[1].y, corners[2].y});
    const SDL_Rect box{left, top, right - left, bottom - top};
    if (!SDL_IntersectRect(&box, &bounds, &area)) area = {0, 0, 0, 0};
}

RowSpan TriangleTexels::Span(int y) const {
    int64_t from = area.x, to = area.x + area.w;
    for (int i = 0; i < 3 && from < to; ++i) {
        const int64_t start = Edge(i, 0, y) + bias[i];  // inside where start + x * stepX >= 0
        if (stepX[i] > 0)
            from = std::max(from, CeilDiv(-start, stepX[i]));
        else if (stepX[i] < 0)
            to = std::min(to, FloorDiv(start, -stepX[i]) + 1);
        else if (start < 0)
            to = from;
    }
    if (to <= from) return {};
    return {static_cast<int>(from), static_cast<int>(to)};
}

void TriangleTexels::Copy(int y, RowSpan span, uint32_t* out) const {
    // The texel at a pixel is the edge-weighted mean of the vertices' texels, rounded down. Along
    // a row its numerator grows by a constant.
    int64_t numeratorX = 0, numeratorY = 0, growthX = 0, growthY = 0;
    for (int i = 0; i < 3; ++i) {
        const int64_t weight = Edge(i, span.from, y);
        numeratorX += weight * texel[i].x, numeratorY += weight * texel[i].y;
        growthX += stepX[i] * texel[i].x, growthY += stepX[i] * texel[i].y;
    }
    const int64_t count = span.to - span.from;
    if (count * doubleArea < (int64_t{1} << kFraction))
        CopyFixed(numeratorX, numeratorY, growthX, growthY, count, out);
    else
        CopyExact(numeratorX, numeratorY, growthX, growthY, count, out);
}

void TriangleTexels::CopyFixed(int64_t numeratorX, int64_t numeratorY, int64_t growthX, int64_t growthY, int64_t count,
                               uint32_t* out) const {
    // The mean in fixed point, started rounded down and stepped rounded up: it ends at most count
    // units of the last place above the true value, and a true value short of a whole texel is
    // short by at least 1 / doubleArea, more than that as count * doubleArea < 2^kFraction; so
    // both round down to the same texel.
    using Wide = __int128;
    const auto floorDiv = [](Wide a, Wide b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    const Wide area = doubleArea;
    int64_t u = static_cast<int64_t>((Wide{numeratorX} << kFraction) / area);
    int64_t v = static_cast<int64_t>((Wide{numeratorY} << kFraction) / area);
    const int64_t stepU = static_cast<int64_t>(-floorDiv(-(Wide{growthX} << kFraction), area));
    const int64_t stepV = static_cast<int64_t>(-floorDiv(-(Wide{growthY} << kFraction), area));
    const int64_t width = source.Width();
    const uint32_t* texels = source.Data();
    for (int64_t i = 0; i < count; ++i) {
        out[i] = texels[(v >> kFraction) * width + (u >> kFraction)];
        u += stepU;
        v += stepV;
    }
}

void TriangleTexels::CopyExact(int64_t numeratorX, int64_t numeratorY, int64_t growthX, int64_t growthY, int64_t count,
                               uint32_t* out) const {
    // Whole texels and remainders stepped, for triangles too large for CopyFixed.
    const int64_t width = source.Width();
    const int64_t stepTexelsX = FloorDiv(growthX, doubleArea), stepTexelsY = FloorDiv(growthY, doubleArea);
    const int64_t stepRestX = growthX - stepTexelsX * doubleArea, stepRestY = growthY - stepTexelsY * doubleArea;
    int64_t restX = numeratorX % doubleArea, restY = numeratorY % doubleArea;
    int64_t index = numeratorY / doubleArea * width + numeratorX / doubleArea;
    const int64_t stepIndex = stepTexelsY * width + stepTexelsX;
    const uint32_t* texels = source.Data();
    for (int64_t x = 0; x < count; ++x) {
        out[x] = texels[index];
        index += stepIndex;
        restX += stepRestX;
        if (restX >= doubleArea) restX -= doubleArea, ++index;
        restY += stepRestY;
        if (restY >= doubleArea) restY -= doubleArea, index += width;
    }
}

}  // namespace engine
