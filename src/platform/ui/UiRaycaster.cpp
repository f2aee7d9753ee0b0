#include "platform/ui/UiRaycaster.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace engine {

std::vector<Canvas*> UiRaycaster::CanvasesTopmostFirst() {
    std::vector<Canvas*> canvases;
    if (!Runtime::HasCurrent()) return canvases;
    for (Canvas* canvas : Runtime::Current().FindObjectsOfType<Canvas>())
        if (canvas->isActiveAndEnabled()) canvases.push_back(canvas);
    // Later-created canvases draw later on ties, so reversing creation order first keeps ties topmost first.
    std::reverse(canvases.begin(), canvases.end());
    const RenderModule* render = RenderModule::Current();
    auto layer = [render](const Canvas* c) { return render ? render->SortingLayerIndex(c->sortingLayerName) : 0; };
    std::stable_sort(canvases.begin(), canvases.end(), [&](const Canvas* a, const Canvas* b) {
        return std::make_pair(layer(a), a->sortingOrder) > std::make_pair(layer(b), b->sortingOrder);
    });
    return canvases;
}

void UiRaycaster::Collect(Canvas& canvas, Vec2 pixel, bool firstOnly, std::vector<RaycastResult>& hits) {
    CanvasTree::Build(canvas, nodes_);
    for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
        if (!node->blocksRaycasts || (node->clip && !node->clip->Contains(pixel))) continue;
        if (!node->frame.ContainsScreenPoint(pixel)) continue;
        const std::vector<Graphic*> graphics = node->object->GetComponents<Graphic>();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            if (!(*g)->raycastTarget || !(*g)->isActiveAndEnabled()) continue;
            hits.push_back({node->object, *g, &canvas});
            if (firstOnly) return;
        }
    }
}

std::vector<RaycastResult> UiRaycaster::RaycastAll(Vec2 pixel) {
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : CanvasesTopmostFirst()) Collect(*canvas, pixel, false, hits);
    return hits;
}

bool UiRaycaster::HitsAny(Vec2 pixel) {
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : CanvasesTopmostFirst()) {
        Collect(*canvas, pixel, true, hits);
        if (!hits.empty()) return true;
    }
    return false;
}

}  // namespace engine
