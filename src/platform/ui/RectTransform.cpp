/*
 * Turns anchors, pivot and sizeDelta into a size, a rectangle and a matrix, each worked out on
 * demand from the parent rectangle passed in. The position is not stored here but read from the
 * scene object's local position.
 */
#include "platform/ui/RectTransform.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"

namespace engine {

Vec2 RectTransform::anchoredPosition() const { return sceneObject().localPosition().xy(); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
    const Vec3 local = sceneObject().localPosition();
    // An unchanged position is not written again, so a layout that places its children repeatedly
    // leaves settled ones alone.
    if (local.x != position.x || local.y != position.y) sceneObject().SetLocalPosition({position.x, position.y, local.z});
}

Vec2 RectTransform::SizeIn(Rect parentRect) const {
    // With a parent 400 wide, anchors at 0.25 and 0.75 and a sizeDelta of -20, the width is 200 -
    // 20 = 180.
    return {parentRect.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parentRect.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

void RectTransform::SetSizeIn(Rect parentRect, Vec2 size) {
    sizeDelta = {size.x - parentRect.width * (anchorMax.x - anchorMin.x),
                 size.y - parentRect.height * (anchorMax.y - anchorMin.y)};
}

Rect RectTransform::RectIn(Rect parentRect) const {
    const Vec2 size = SizeIn(parentRect);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Affine2 RectTransform::LocalMatrix(Rect parentRect) const {
    const Vec2 reference{parentRect.x + parentRect.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
                         parentRect.y + parentRect.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
    const SceneObject& o = sceneObject();
    const Vec3 scale = o.localScale();
    // RectIn puts the pivot at the origin, so this translation lands the pivot on the reference
    // point plus the local position.
    return Affine2::FromTRS(reference + o.localPosition().xy(), o.localRotation(), {scale.x, scale.y});
}

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace engine
