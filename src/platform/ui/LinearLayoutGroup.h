#pragma once
#include "platform/ui/LayoutGroup.h"

namespace engine {

template <class T> class TypeBuilder;

/// Places the children one after another along one axis, each at its own size, and aligns each
/// across the other axis.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;  /// Between neighbours, canvas units.

    void Arrange(Rect rect) override;
    Vec2 PreferredSize(Rect rect) const override;

    static void Reflect(TypeBuilder<LinearLayoutGroup>& t);

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}

private:
    int axis_;  // 0: left to right, 1: top to bottom
};

}  // namespace engine
