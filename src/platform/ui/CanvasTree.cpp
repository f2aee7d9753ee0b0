/*
 * Turns a canvas's object tree into a flat list of placed nodes in two stages. Walk runs when the
 * root's shape version differs from the remembered one and flattens the tree depth first, keeping
 * canvas groups and scroll lists as index ranges into two shared arrays. Place runs on every
 * update, and one forward pass is enough because a parent's element comes before its children's.
 * FrameOf stands apart: it climbs from one object and uses none of the cached state.
 */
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

// Spans 0 to 100 and 60 to 160 give x 60 and width 40; spans that miss each other give width 0,
// not a negative one.
Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

uint32_t SizeOf(const auto& list) { return static_cast<uint32_t>(list.size()); }

}  // namespace

const std::vector<UiNode>& CanvasTree::Update(const Canvas& canvas) {
    const SceneObject& root = canvas.sceneObject();
    if (!canvas.isActiveAndEnabled() || root.IsDestroyed()) {
        nodes_.clear();
        // The cached elements hold raw pointers, so the next enabled update must walk afresh
        // instead of reusing them.
        Forget();
        return nodes_;
    }
    if (walkedShape_ != root.shapeVersion()) Walk(canvas);
    Place(canvas);
    return nodes_;
}

void CanvasTree::Forget() { walkedShape_.reset(); }

void CanvasTree::Walk(const Canvas& canvas) {
    elements_.clear();
    groups_.clear();
    lists_.clear();
    SceneObject& root = canvas.sceneObject();
    Visit(root, kNoParent);
    walkedShape_ = root.shapeVersion();
    ++walks_;
}

void CanvasTree::Visit(SceneObject& object, uint32_t parent) {
    if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    const bool isRoot = parent == kNoParent;
    // The root is exempt because it carries the very canvas being walked. A nested canvas that is
    // disabled is walked like any other element.
    if (!isRoot && EnabledCanvasOn(object)) return;  // a canvas of its own draws itself
    Element element{&object, parent, nullptr, nullptr, object.GetComponent<LayoutGroup>(), 0, 0, 0, 0};
    if (!isRoot) element.rect = object.GetComponent<RectTransform>();
    if (element.rect) element.fitter = object.GetComponent<ContentSizeFitter>();
    // Both ranges are filled before the recursion into the children, which keeps each contiguous.
    // Disabled components are recorded too, since Place checks their state on every update.
    element.groupsBegin = SizeOf(groups_);
    object.ForEachComponent<CanvasGroup>([this](CanvasGroup& group) { groups_.push_back(&group); });
    element.groupsEnd = SizeOf(groups_);
    element.listsBegin = SizeOf(lists_);
    object.ForEachComponent<ScrollList>([this](ScrollList& list) { lists_.push_back(&list); });
    element.listsEnd = SizeOf(lists_);
    const uint32_t index = SizeOf(elements_);
    elements_.push_back(element);
    for (size_t i = 0; i < object.childCount(); ++i) Visit(*object.GetChild(i), index);
}

void CanvasTree::Place(const Canvas& canvas) {
    nodes_.resize(elements_.size());
    const UiNode top{nullptr, canvas.RootFrame(), 1.0f, true, std::nullopt};
    for (size_t i = 0; i < elements_.size(); ++i) {
        const Element& element = elements_[i];
        const UiNode& above = element.parent == kNoParent ? top : nodes_[element.parent];
        // Copying the parent's node passes its frame, alpha, hit blocking and clip down; an
        // element without a RectTransform keeps that frame as it is.
        UiNode here = above;
        here.object = element.object;
        if (RectTransform* rect = element.rect) {
            // Fitting may change the rect's size, so it has to come before the matrix and
            // rectangle are read.
            if (element.fitter && element.fitter->isActiveAndEnabled()) element.fitter->Fit(*rect, above.frame.rect);
            here.frame = {above.frame.toScreen * rect->LocalMatrix(above.frame.rect), rect->RectIn(above.frame.rect)};
        }
        // The children come later in this pass, so their rects are read after they have been
        // arranged.
        if (element.layout && element.layout->isActiveAndEnabled()) element.layout->Arrange(here.frame.rect);
        for (uint32_t g = element.groupsBegin; g < element.groupsEnd; ++g) {
            const CanvasGroup& group = *groups_[g];
            if (!group.isActiveAndEnabled()) continue;
            here.alpha *= group.alpha;
            here.blocksRaycasts = here.blocksRaycasts && group.blocksRaycasts;
        }
        if (IsViewport(element)) {
            const Rect bounds = here.frame.ScreenBounds();
            here.clip = here.clip ? Intersect(*here.clip, bounds) : bounds;
        }
        nodes_[i] = here;
    }
}

// The scroll list may sit on the element itself or on its direct parent; lists further up are not
// considered.
bool CanvasTree::IsViewport(const Element& element) const {
    auto viewsThrough = [&element](const ScrollList& list) {
        return list.isActiveAndEnabled() && &list.ViewportObject() == element.object;
    };
    auto anyOf = [&](const Element& holder) {
        return std::any_of(lists_.begin() + holder.listsBegin, lists_.begin() + holder.listsEnd,
                           [&](const ScrollList* list) { return viewsThrough(*list); });
    };
    if (anyOf(element)) return true;
    if (element.parent != kNoParent) return anyOf(elements_[element.parent]);
    // The canvas's own object: its parent is outside the walk, so it is asked every time.
    bool viewport = false;
    if (const SceneObject* holder = element.object->parent())
        holder->ForEachComponent<ScrollList>([&](const ScrollList& list) { viewport = viewport || viewsThrough(list); });
    return viewport;
}

// Recurses up to the nearest enabled canvas and composes the frames on the way back down, without
// fitting or arranging anything.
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
