#pragma once
// Hit tests of a screen point against the raycast targets of every enabled canvas: the canvas
// drawn last first, and inside one the element drawn last first. Canvas groups that let hits
// through, clipped-away parts of scroll lists and graphics that are no raycast target are skipped.
// The canvases in drawing order are kept until one is switched on or off (Canvas::enabledVersion);
// each canvas keeps its walk of the objects until their shape changes and places the elements
// afresh per test, since animated elements move without changing it (CanvasTree).
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

/// One hit, valid for the frame it was found in.
struct RaycastResult {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

class UiRaycaster {
public:
    std::vector<RaycastResult> RaycastAll(Vec2 pixel);     // topmost first
    void Raycast(Vec2 pixel, std::vector<RaycastResult>& hits);  // the same into a list kept by the caller
    bool HitsAny(Vec2 pixel);

private:
    const std::vector<Ref<Canvas>>& CanvasesTopmostFirst();
    void Collect(Canvas& canvas, Vec2 pixel, bool firstOnly, std::vector<RaycastResult>& hits);

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Canvas*> sorting_;             // canvases_ being made, kept for its room
    std::optional<uint64_t> canvasesVersion_;  // the Canvas::enabledVersion canvases_ was made for
    std::vector<RaycastResult> anyHits_;
};

}  // namespace engine
