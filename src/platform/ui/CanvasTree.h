#pragma once
// Walks a canvas's tree in drawing order. On the way down it fits sizes (ContentSizeFitter) and
// arranges children (layout groups), so what is drawn and what is hit are laid out alike.
//
// Which elements there are, and which layout parts, canvas groups and scroll lists they hold, is
// kept until something on or below the canvas changes shape (SceneObject::shapeVersion). Where
// the elements are, their alpha and whether they block hits are worked out again on every
// update: tweens, layout groups and game code write those fields directly, so no write can be
// missed that way.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/UiFrame.h"

namespace engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class LayoutGroup;
class RectTransform;
class SceneObject;
class ScrollList;

/// One active element of a canvas, as the walk found it.
struct UiNode {
    SceneObject* object = nullptr;
    UiFrame frame;
    float alpha = 1;            /// Product of the enabled canvas groups' alphas on it and above.
    bool blocksRaycasts = true; /// No canvas group on it or above lets hits through.
    std::optional<Rect> clip;   /// Pixels; set inside a scroll list's viewport.
};

class CanvasTree {
public:
    /// Lays out and places the canvas's elements now, walking its objects again only when their
    /// shape changed since the last walk; the list stays valid until the next update.
    const std::vector<UiNode>& Update(const Canvas& canvas);
    void Forget();                                 // the next update walks the objects again
    uint64_t walks() const { return walks_; }      // walks of the objects so far
    static std::optional<UiFrame> FrameOf(const SceneObject& object);  // as last laid out; none outside an enabled canvas

private:
    static constexpr uint32_t kNoParent = UINT32_MAX;

    /// What the walk found on one element. The pointers live as long as the shape is unchanged.
    struct Element {
        SceneObject* object;
        uint32_t parent;  // index of its parent's element; kNoParent for the canvas's own object
        RectTransform* rect;
        ContentSizeFitter* fitter;
        LayoutGroup* layout;
        uint32_t groupsBegin, groupsEnd;  // its canvas groups in groups_
        uint32_t listsBegin, listsEnd;    // its scroll lists in lists_
    };

    void Walk(const Canvas& canvas);
    void Visit(SceneObject& object, uint32_t parent);
    void Place(const Canvas& canvas);
    bool IsViewport(const Element& element) const;

    std::vector<Element> elements_;
    std::vector<CanvasGroup*> groups_;
    std::vector<ScrollList*> lists_;
    std::vector<UiNode> nodes_;
    std::optional<uint64_t> walkedShape_;  // the canvas object's shapeVersion at the last walk
    uint64_t walks_ = 0;
};

}  // namespace engine
