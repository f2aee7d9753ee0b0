/*
 * Keeps a list of enabled cameras and converts between world units and screen pixels. The
 * conversions derive from the camera's position, orthographicSize and the current Screen size on
 * each call, so nothing needs refreshing when those change.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"

namespace engine {

namespace {
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    auto& cameras = EnabledCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

// A camera enabled again joins at the back, so it may no longer be the main one.
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

float Camera::PixelsPerUnit() const { return static_cast<float>(Screen::height) / (2.0f * orthographicSize); }

// The camera's own position lands at the screen centre. On a 540x960 screen with size 5 the scale
// is 96; for a camera at (1, 2) the offsets are 174 and 672, which take (1, 2) to (270, 480).
Affine2 Camera::WorldToScreenMatrix() const {
    float ppu = PixelsPerUnit();
    Vec3 c = sceneObject().position();
    // x right, y up in the world; y down on the screen.
    return {ppu, 0, 0, -ppu, Screen::width / 2.0f - c.x * ppu, Screen::height / 2.0f + c.y * ppu};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return WorldToScreenMatrix().TransformPoint(world); }

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const { return WorldToScreenMatrix().Inverse().TransformPoint(screen); }

Rect Camera::WorldView() const {
    float halfH = orthographicSize;
    // Width follows the screen's aspect: 5 * 540 / 960 = 2.8125 units each side.
    float halfW = halfH * static_cast<float>(Screen::width) / static_cast<float>(Screen::height);
    Vec3 c = sceneObject().position();
    return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace engine
