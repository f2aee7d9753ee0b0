#pragma once
// Walks a canvas's tree in drawing order. On the way down it fits sizes (ContentSizeFitter) and
// arranges children (layout groups), so what is drawn and what is hit are laid out alike.
#include <optional>
#include <vector>

#include "platform/ui/UiFrame.h"

namespace engine {

class Canvas;
class SceneObject;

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
    static void Build(const Canvas& canvas, std::vector<UiNode>& nodes);  // replaces nodes' contents
    static std::optional<UiFrame> FrameOf(const SceneObject& object);    // as last laid out; none outside an enabled canvas

private:
    struct Inherited {
        UiFrame frame;
        float alpha;
        bool blocksRaycasts;
        std::optional<Rect> clip;
    };
    static void Visit(SceneObject& object, const Inherited& above, bool isRoot, std::vector<UiNode>& nodes);
    static bool IsViewport(const SceneObject& object);
};

}  // namespace engine
