/*
 * Joins a canvas's scale, layout and drawing. PrepareUnder lays out the tree and passes its nodes
 * to the layers; Draw uses that preparation up, so the next frame needs a new one.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/SceneObject.h"
#include "platform/render/OpaqueCover.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"

namespace engine {

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    // Without a scaler one canvas unit is one pixel.
    return scaler ? scaler->ScaleFactor({static_cast<float>(Screen::width), static_cast<float>(Screen::height)}) : 1.0f;
}

Vec2 Canvas::size() const {
    const float scale = ScaleFactor();
    return {static_cast<float>(Screen::width) / scale, static_cast<float>(Screen::height) / scale};
}

UiFrame Canvas::RootFrame() const {
    const float scale = ScaleFactor();
    const Vec2 s = size();
    // Canvas units have y up about the screen's centre; pixels have y down from the top-left.
    return {Affine2{scale, 0, 0, -scale, Screen::width / 2.0f, Screen::height / 2.0f},
            Rect{-s.x / 2, -s.y / 2, s.x, s.y}};
}

const std::vector<UiNode>& Canvas::UpdateLayout() { return tree_.Update(*this); }

void Canvas::OnEnable() {
    Renderable::OnEnable();
    ++enabledVersion_;
    tree_.Forget();
}

void Canvas::OnDisable() {
    Renderable::OnDisable();
    ++enabledVersion_;
    tree_.Forget();
}

void Canvas::PrepareUnder(RenderContext& context, OpaqueCover& cover) {
    layers_.Prepare(context, UpdateLayout(), cover);
    prepared_ = true;
}

void Canvas::Draw(RenderContext& context) {
    if (!prepared_) {
        // Nothing is known to lie above it, so the cover starts empty.
        OpaqueCover nothing;
        nothing.Reset(Screen::width, Screen::height);
        PrepareUnder(context, nothing);
    }
    prepared_ = false;
    layers_.Draw(context);
}

}  // namespace engine
