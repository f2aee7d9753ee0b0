#pragma once
// Hit tests of a screen point against the raycast targets of every enabled canvas: the canvas
// drawn last first, and inside one the element drawn last first. Canvas groups that let hits
// through, clipped-away parts of scroll lists and graphics that are no raycast target are skipped.
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/CanvasTree.h"

namespace engine {

class Canvas;
class Graphic;

/// One hit, valid for the frame it was found in.
struct RaycastResult {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

class UiRaycaster {
public:
    std::vector<RaycastResult> RaycastAll(Vec2 pixel);  // topmost first
    bool HitsAny(Vec2 pixel);

private:
    static std::vector<Canvas*> CanvasesTopmostFirst();
    void Collect(Canvas& canvas, Vec2 pixel, bool firstOnly, std::vector<RaycastResult>& hits);

    std::vector<UiNode> nodes_;
};

}  // namespace engine
