/*
 * Overwrites a rect's size, on the chosen axes, with the preferred size reported by the enabled
 * layout group on the same object; without such a group the rect is left alone.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(RectTransform& rect, Rect parentRect) const {
    const LayoutGroup* layout = GetComponent<LayoutGroup>();
    if (!layout || !layout->isActiveAndEnabled() || (!horizontalFit && !verticalFit)) return;
    const Vec2 preferred = layout->PreferredSize(rect.RectIn(parentRect));
    // Starting from the current size leaves an axis that is not fitted unchanged.
    Vec2 size = rect.SizeIn(parentRect);
    if (horizontalFit) size.x = preferred.x;
    if (verticalFit) size.y = preferred.y;
    rect.SetSizeIn(parentRect, size);
}

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& t) {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit).Field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace engine
