/*
 * Helpers that a layout group's Arrange combines: Children picks the elements to lay out,
 * StartOffset finds where they begin on an axis, and Place turns that y-down offset into anchors
 * and a position.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    const SceneObject& object = sceneObject();
    for (size_t i = 0; i < object.childCount(); ++i) {
        SceneObject* child = object.GetChild(i);
        if (child->IsDestroyed() || !child->activeInHierarchy()) continue;
        if (RectTransform* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

float LayoutGroup::StartOffset(int axis, float available, float needed) const {
    const float before = axis == 0 ? padding.left : padding.top;
    const float after = axis == 0 ? padding.right : padding.bottom;
    const float alignment = axis == 0 ? AnchorAcross(childAlignment) : AnchorDown(childAlignment);
    // The alignment shares out the room left after padding: 200 available, 100 needed, padding 10
    // and 20, centred gives 10 + 70 * 0.5 = 45.
    return before + (available - needed - before - after) * alignment;
}

void LayoutGroup::Place(RectTransform& child, Vec2 offset, Vec2 size) {
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // The offset names the top-left corner but the position is the pivot's, with y up: offset (10,
    // 20), size (100, 50) and a central pivot give (60, -45).
    child.SetAnchoredPosition({offset.x + child.pivot.x * size.x, -(offset.y + (1 - child.pivot.y) * size.y)});
}

void RectOffset::Reflect(TypeBuilder<RectOffset>& t) {
    t.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& t) {
    t.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

}  // namespace engine
