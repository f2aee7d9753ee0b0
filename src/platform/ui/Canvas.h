#pragma once
// The root of a user-interface tree, drawn over the world in screen pixels. Its rectangle is the
// whole screen in canvas units (pixels ÷ the scale factor of the CanvasScaler on its object, if
// any), centred on its origin; a RectTransform on its own object is ignored. Canvases are
// ordered like every drawable (sorting layer, then sortingOrder); inside one, an element draws
// before its children, children in child order. A canvas below another draws itself. What
// stays the same from frame to frame is drawn from recorded pictures (CanvasLayers). Drawing and
// hit tests lay out and place the elements from one walk of the objects, kept until their shape
// changes (CanvasTree).
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderable.h"
#include "platform/ui/CanvasLayers.h"
#include "platform/ui/CanvasTree.h"
#include "platform/ui/UiFrame.h"

namespace engine {

class Canvas : public Renderable {
public:
    float ScaleFactor() const;   // screen pixels per canvas unit
    Vec2 size() const;           // the screen in canvas units
    UiFrame RootFrame() const;   // the canvas rectangle and its map to pixels
    const std::vector<UiNode>& UpdateLayout();  // runs the size fitters and layout groups below it now; its elements in drawing order
    const CanvasTree& tree() const { return tree_; }

    bool IsOverlay() const override { return true; }
    void PrepareUnder(RenderContext& context, OpaqueCover& cover) override;
    void Draw(RenderContext& context) override;  // prepares itself first when the frame did not

    void OnEnable() override;
    void OnDisable() override;
    /// Grows whenever a canvas is switched on or off: what a list of the live canvases compares.
    static uint64_t enabledVersion() { return enabledVersion_; }

private:
    static inline uint64_t enabledVersion_ = 0;
    CanvasTree tree_;  // shared by drawing and hit tests
    CanvasLayers layers_;
    bool prepared_ = false;  // PrepareUnder ran for the drawing to come
};

}  // namespace engine
