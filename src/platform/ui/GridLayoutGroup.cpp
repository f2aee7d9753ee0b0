/*
 * Lays children out in equal cells, filling rows first. Columns decides how many fit a width, and
 * both Arrange and PreferredSize derive their row count from it, so the height asked for matches
 * the arrangement at that width.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/content/TypeBuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::Columns(float width) const {
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    const float inner = width - padding.left - padding.right;
    // A row of n cells has n - 1 gaps, so one extra spacing makes the division exact: inner width
    // 320, cells of 100 and spacing 10 give 330 / 110 = 3. The small addend stops rounding error
    // from losing a column that just fits, and the minimum of 1 keeps the row division valid.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

void GridLayoutGroup::Arrange(Rect rect) {
    const std::vector<RectTransform*> children = Children();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const int columns = Columns(rect.width);
    // Two children in five columns make a block two cells wide, so alignment goes by the cells in
    // use.
    const int usedColumns = std::min(columns, count);
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 needed{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    const Vec2 start{StartOffset(0, rect.width, needed.x), StartOffset(1, rect.height, needed.y)};
    for (int i = 0; i < count; ++i) {
        const float column = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
        Place(*children[i], {start.x + (cellSize.x + spacing.x) * column, start.y + (cellSize.y + spacing.y) * row}, cellSize);
    }
}

Vec2 GridLayoutGroup::PreferredSize(Rect rect) const {
    const int count = static_cast<int>(Children().size());
    const Vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
    if (count == 0) return pad;
    // Flexible grids ask for a nearly square width, such as 4 columns for 10 children, whatever
    // the current width holds.
    const int preferredColumns = constraint == Constraint::FixedColumnCount
                                     ? std::max(1, constraintCount)
                                     : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const int rows = (count + Columns(rect.width) - 1) / Columns(rect.width);
    return {pad.x + (cellSize.x + spacing.x) * preferredColumns - spacing.x,
            pad.y + (cellSize.y + spacing.y) * rows - spacing.y};
}

void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& t) {
    t.Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace engine
