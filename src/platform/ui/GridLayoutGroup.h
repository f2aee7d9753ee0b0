#pragma once
#include "platform/ui/LayoutGroup.h"

namespace engine {

template <class T> class TypeBuilder;

/// Places the children in cells of one size, row by row from the top-left, the block of cells
/// aligned in the rectangle.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount };

    Vec2 cellSize{100, 100};                   /// Every child's size, canvas units.
    Vec2 spacing{0, 0};                        /// Between columns (x) and rows (y).
    Constraint constraint = Constraint::Flexible;  /// Flexible: as many columns as fit the width.
    int constraintCount = 2;                   /// Columns, with FixedColumnCount.

    void Arrange(Rect rect) override;
    Vec2 PreferredSize(Rect rect) const override;

    static void Reflect(TypeBuilder<GridLayoutGroup>& t);

private:
    int Columns(float width) const;
};

}  // namespace engine
