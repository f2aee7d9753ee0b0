#pragma once
// The orthographic camera: it looks at the plane z = 0 from its object's position and shows
// 2 × orthographicSize world units from the bottom of the screen to the top.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace engine {

template <class T> class TypeBuilder;

class Camera : public Behaviour {
public:
    float orthographicSize = 5;              /// Half the visible height, world units.
    Color backgroundColor{0.2f, 0.3f, 0.4f, 1};

    static Camera* main();                   // the enabled camera enabled first; null if none

    Vec2 WorldToScreenPoint(Vec2 world) const;   // pixels, top-left origin, y down
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    float PixelsPerUnit() const;                 // screen pixels per world unit
    Affine2 WorldToScreenMatrix() const;
    Rect WorldView() const;                      // the visible part of the plane

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Camera>& t);
};

}  // namespace engine
