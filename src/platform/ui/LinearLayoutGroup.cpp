/*
 * Lays children out in a row or column with one piece of code, where axis_ selects the main
 * direction and Along reads or writes the matching vector component. Arrange and PreferredSize
 * both take child sizes from sizeDelta, so they agree on the length needed.
 */
#include "platform/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "platform/content/TypeBuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void LinearLayoutGroup::Arrange(Rect rect) {
    const std::vector<RectTransform*> children = Children();
    // Besides saving work, this keeps the unsigned size() - 1 below from wrapping round at zero.
    if (children.empty()) return;
    const int cross = 1 - axis_;
    const Vec2 available{rect.width, rect.height};
    // Gaps lie only between neighbours: three children of 50 with spacing 10 need 170.
    float needed = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) needed += Along(child->sizeDelta, axis_);
    float position = StartOffset(axis_, Along(available, axis_), needed);
    for (RectTransform* child : children) {
        const Vec2 size = child->sizeDelta;
        Vec2 offset;
        Along(offset, axis_) = position;
        // Across the axis each child is aligned by its own size, so children of different sizes
        // can start at different offsets.
        Along(offset, cross) = StartOffset(cross, Along(available, cross), Along(size, cross));
        Place(*child, offset, size);
        position += Along(size, axis_) + spacing;
    }
}

Vec2 LinearLayoutGroup::PreferredSize(Rect) const {
    const std::vector<RectTransform*> children = Children();
    float along = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
    float across = 0;
    for (const RectTransform* child : children) {
        along += Along(child->sizeDelta, axis_);
        // The widest child decides the cross size, while sizes add up along the axis.
        across = std::max(across, Along(child->sizeDelta, 1 - axis_));
    }
    Vec2 size;
    Along(size, axis_) = along;
    Along(size, 1 - axis_) = across;
    return {size.x + padding.left + padding.right, size.y + padding.top + padding.bottom};
}

void LinearLayoutGroup::Reflect(TypeBuilder<LinearLayoutGroup>& t) { t.Field("spacing", &LinearLayoutGroup::spacing); }

}  // namespace engine
