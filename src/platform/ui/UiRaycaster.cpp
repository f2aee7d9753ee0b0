/*
 * Finds the graphics under a pixel by walking canvases, elements and components, each from last to
 * first. The public queries share one kept canvas order and one walk per canvas: a full raycast
 * gathers each hit, while the yes-or-no test stops at the first. The order is rebuilt when the
 * enabled version has moved on, and the working lists keep their room between calls.
 */
#include "platform/ui/UiRaycaster.h"

#include <algorithm>
#include <utility>

#include "platform/core/Runtime.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace engine {

const std::vector<Ref<Canvas>>& UiRaycaster::CanvasesTopmostFirst() {
    // Without a runtime the version is dropped with the list, so the next runtime starts with a
    // rebuild even if the numbers happen to match.
    if (!Runtime::HasCurrent()) {
        canvases_.clear();
        canvasesVersion_.reset();
        return canvases_;
    }
    if (canvasesVersion_ == Canvas::enabledVersion()) return canvases_;
    canvasesVersion_ = Canvas::enabledVersion();
    std::vector<Canvas*>& found = sorting_;
    found.clear();
    Runtime::Current().ForEachObjectOfType<Canvas>([&found](Canvas& canvas) {
        if (canvas.isActiveAndEnabled()) found.push_back(&canvas);
    });
    // Later-created canvases draw later on ties, so reversing creation order first keeps ties topmost first.
    std::reverse(found.begin(), found.end());
    const RenderModule* render = RenderModule::Current();
    auto layer = [render](const Canvas* c) { return render ? render->SortingLayerIndex(c->sortingLayerName) : 0; };
    // Topmost first, ties kept in order; an insertion sort, which needs no buffer as stable_sort does.
    auto above = [&](const Canvas* a, const Canvas* b) {
        // Pairs compare the layer first: layer 2 with order 0 goes before layer 1 with order 500.
        return std::make_pair(layer(a), a->sortingOrder) > std::make_pair(layer(b), b->sortingOrder);
    };
    for (size_t i = 1; i < found.size(); ++i)
        for (size_t j = i; j > 0 && above(found[j], found[j - 1]); --j) std::swap(found[j], found[j - 1]);
    // Kept as Refs, not raw pointers, because the list outlives this call; the queries test each
    // one before use.
    canvases_.assign(found.begin(), found.end());
    return canvases_;
}

void UiRaycaster::Collect(Canvas& canvas, Vec2 pixel, bool firstOnly, std::vector<RaycastResult>& hits) {
    const std::vector<UiNode>& nodes = canvas.UpdateLayout();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        // These cheap tests come before the frame test, which has to invert the element's map.
        if (!node->blocksRaycasts || (node->clip && !node->clip->Contains(pixel))) continue;
        if (!node->frame.ContainsScreenPoint(pixel)) continue;
        const auto& components = node->object->components();
        for (auto c = components.rbegin(); c != components.rend(); ++c) {
            Graphic* g = (*c)->IsDestroyed() ? nullptr : (*c)->As<Graphic>();
            if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
            hits.push_back({node->object, g, &canvas});
            if (firstOnly) return;
        }
    }
}

std::vector<RaycastResult> UiRaycaster::RaycastAll(Vec2 pixel) {
    std::vector<RaycastResult> hits;
    Raycast(pixel, hits);
    return hits;
}

void UiRaycaster::Raycast(Vec2 pixel, std::vector<RaycastResult>& hits) {
    hits.clear();
    for (const Ref<Canvas>& canvas : CanvasesTopmostFirst())
        if (canvas && canvas->isActiveAndEnabled()) Collect(*canvas, pixel, false, hits);
}

bool UiRaycaster::HitsAny(Vec2 pixel) {
    // Emptied once is enough: the loop returns as soon as a canvas adds a hit.
    anyHits_.clear();
    for (const Ref<Canvas>& canvas : CanvasesTopmostFirst()) {
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        Collect(*canvas, pixel, true, anyHits_);
        if (!anyHits_.empty()) return true;
    }
    return false;
}

}  // namespace engine
