#pragma once
// One textured triangle as SDL's software renderer copies it, set up to be copied row by row:
// the same pixels are covered (pixel centres, top-left rule) and the same nearest texels picked
// as in SDL's own triangle copy, but each row's covered columns are worked out once and its
// texels stepped along them, where SDL tests and divides at every pixel of the bounding box.
#include <SDL.h>

#include <array>
#include <cstdint>

namespace engine {

class TexturePixels;

/// Columns [from, to) of one row.
struct RowSpan {
    int from = 0;
    int to = 0;
    bool Empty() const { return to <= from; }
};

class TriangleTexels {
public:
    // corners: the vertices in whole target pixels, as SDL truncates them; texels: (int)(u * width)
    // and (int)(v * height) of each. bounds: the target inside its clip.
    TriangleTexels(const std::array<SDL_Point, 3>& corners, std::array<SDL_Point, 3> texels,
                   const TexturePixels& source, const SDL_Rect& bounds);

    const SDL_Rect& Area() const { return area; }  // the rows and columns it may cover; empty when flat
    RowSpan Span(int y) const;                     // the columns of row y it covers, inside Area()
    void Copy(int y, RowSpan span, uint32_t* out) const;  // out: the pixel of column span.from

private:
    static constexpr int kFraction = 48;  // bits after the point of CopyFixed's texel coordinates

    int64_t Edge(int i, int x, int y) const { return origin[i] + stepX[i] * x + stepY[i] * y; }
    void CopyFixed(int64_t numeratorX, int64_t numeratorY, int64_t growthX, int64_t growthY, int64_t count, uint32_t* out) const;
    void CopyExact(int64_t numeratorX, int64_t numeratorY, int64_t growthX, int64_t growthY, int64_t count, uint32_t* out) const;

    const TexturePixels& source;
    SDL_Rect area{0, 0, 0, 0};
    int64_t doubleArea = 0;                      // the sum of the three edge values at any point
    std::array<int64_t, 3> origin{}, stepX{}, stepY{};  // edge values at pixel (0, 0) and per pixel
    std::array<int64_t, 3> bias{};               // -1 on edges the top-left rule leaves out
    std::array<SDL_Point, 3> texel{};            // the texel each edge value weighs: vertex i's
};

}  // namespace engine
