/*
 * Keeps one flag per tile of the target and uses the flags to shrink a drawing's bounds. For each
 * set of pictures, call Reset with the target's size, then Add for each picture, and only then
 * Visible.
 */
#include "platform/render/OpaqueCover.h"

#include <algorithm>
#include <cmath>

#include "platform/render/LayerPicture.h"
#include "platform/render/LayerRecorder.h"

namespace engine {

namespace {
constexpr int Tile = LayerRecorder::TileSize;
}

void OpaqueCover::Reset(int pixelWidth, int pixelHeight) {
    columns_ = (pixelWidth + Tile - 1) / Tile;
    rows_ = (pixelHeight + Tile - 1) / Tile;
    covered_.assign(static_cast<size_t>(columns_) * rows_, 0);
}

void OpaqueCover::Add(const LayerPicture& picture) {
    for (const LayerSpan& span : picture.spans) {
        if (!span.opaque) continue;
        // Only one row is marked per strip, which relies on strips being one tile high and
        // starting on a tile edge, as LayerRecorder cuts them.
        const int row = span.y / Tile;
        // The end rounds up so a strip cut short by the target's edge still covers its last tile:
        // x 1056 and width 24 end at column 34, exclusive.
        const int first = span.x / Tile, last = std::min(columns_, (span.x + span.width + Tile - 1) / Tile);
        if (row >= rows_) continue;
        for (int column = first; column < last; ++column) covered_[static_cast<size_t>(row) * columns_ + column] = 1;
    }
}

// An empty range counts as covered, so the trimming loops test their bounds before calling this.
bool OpaqueCover::Covered(int column0, int row0, int column1, int row1) const {
    for (int row = row0; row <= row1; ++row)
        for (int column = column0; column <= column1; ++column)
            if (!covered_[static_cast<size_t>(row) * columns_ + column]) return false;
    return true;
}

std::optional<Rect> OpaqueCover::Visible(Rect bounds) const {
    // Whole pixels around the bounds: a pixel the drawing only grazes is still its own.
    int left = static_cast<int>(std::floor(bounds.x)), top = static_cast<int>(std::floor(bounds.y));
    int right = static_cast<int>(std::ceil(bounds.x + bounds.width)), bottom = static_cast<int>(std::ceil(bounds.y + bounds.height));
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, columns_ * Tile), bottom = std::min(bottom, rows_ * Tile);
    if (right <= left || bottom <= top) return std::nullopt;
    // Right and bottom are exclusive, hence the -1: a right edge of 64 ends in tile 1, not 2. Rows
    // are trimmed first, so the columns are tested only over the rows left. Covered tiles in the
    // middle stay, since the result is one rectangle.
    int c0 = left / Tile, r0 = top / Tile, c1 = (right - 1) / Tile, r1 = (bottom - 1) / Tile;
    while (r0 <= r1 && Covered(c0, r1, c1, r1)) --r1;
    while (r0 <= r1 && Covered(c0, r0, c1, r0)) ++r0;
    if (r0 > r1) return std::nullopt;
    while (c0 <= c1 && Covered(c1, r0, c1, r1)) --c1;
    while (c0 <= c1 && Covered(c0, r0, c0, r1)) ++c0;
    if (c0 > c1) return std::nullopt;
    // Trimming works in whole tiles, so the original edge is kept where it lies further in: with
    // left at 40, column 1 keeps 40, but if that column is covered the edge moves to 64.
    left = std::max(left, c0 * Tile), top = std::max(top, r0 * Tile);
    right = std::min(right, (c1 + 1) * Tile), bottom = std::min(bottom, (r1 + 1) * Tile);
    return Rect{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                static_cast<float>(bottom - top)};
}

}  // namespace engine
