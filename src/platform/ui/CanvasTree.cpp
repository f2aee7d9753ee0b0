#include "platform/ui/CanvasTree.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"

namespace engine {

namespace {

Canvas* EnabledCanvasOn(const SceneObject& object) {
    Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->isActiveAndEnabled() ? canvas : nullptr;
}

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void CanvasTree::Build(const Canvas& canvas, std::vector<UiNode>& nodes) {
    nodes.clear();
    SceneObject& root = canvas.sceneObject();
    if (!canvas.isActiveAndEnabled()) return;
    Visit(root, {canvas.RootFrame(), 1.0f, true, std::nullopt}, true, nodes);
}

void CanvasTree::Visit(SceneObject& object, const Inherited& above, bool isRoot, std::vector<UiNode>& nodes) {
    if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    if (!isRoot && EnabledCanvasOn(object)) return;  // a canvas of its own draws itself
    Inherited here = above;
    RectTransform* rect = isRoot ? nullptr : object.GetComponent<RectTransform>();
    if (rect) {
        ContentSizeFitter* fitter = object.GetComponent<ContentSizeFitter>();
        if (fitter && fitter->isActiveAndEnabled()) fitter->Fit(*rect, above.frame.rect);
        here.frame = {above.frame.toScreen * rect->LocalMatrix(above.frame.rect), rect->RectIn(above.frame.rect)};
    }
    LayoutGroup* layout = object.GetComponent<LayoutGroup>();
    if (layout && layout->isActiveAndEnabled()) layout->Arrange(here.frame.rect);
    object.ForEachComponent<CanvasGroup>([&here](const CanvasGroup& group) {
        if (!group.isActiveAndEnabled()) return;
        here.alpha *= group.alpha;
        here.blocksRaycasts = here.blocksRaycasts && group.blocksRaycasts;
    });
    if (IsViewport(object)) {
        const Rect bounds = here.frame.ScreenBounds();
        here.clip = here.clip ? Intersect(*here.clip, bounds) : bounds;
    }
    nodes.push_back({&object, here.frame, here.alpha, here.blocksRaycasts, here.clip});
    for (size_t i = 0; i < object.childCount(); ++i) Visit(*object.GetChild(i), here, false, nodes);
}

bool CanvasTree::IsViewport(const SceneObject& object) {
    for (const SceneObject* holder : {&object, static_cast<const SceneObject*>(object.parent())}) {
        if (!holder) continue;
        bool viewport = false;
        holder->ForEachComponent<ScrollList>([&](const ScrollList& list) {
            viewport = viewport || (list.isActiveAndEnabled() && &list.ViewportObject() == &object);
        });
        if (viewport) return true;
    }
    return false;
}

std::optional<UiFrame> CanvasTree::FrameOf(const SceneObject& object) {
    if (const Canvas* canvas = EnabledCanvasOn(object)) return canvas->RootFrame();
    if (!object.parent()) return std::nullopt;
    std::optional<UiFrame> parent = FrameOf(*object.parent());
    if (!parent) return std::nullopt;
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) return parent;
    return UiFrame{parent->toScreen * rect->LocalMatrix(parent->rect), rect->RectIn(parent->rect)};
}

}  // namespace engine
