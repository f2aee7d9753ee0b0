#pragma once
// The buttons of one part of the advert overlay, worked by the overlay itself rather than by
// the game's EventSystem, as a native view takes its own touches: a press and a release on the
// same button is a click.
#include <deque>
#include <functional>

#include "platform/core/Math.h"

namespace engine {

class SceneObject;

struct OverlayButton {
    SceneObject* face = nullptr;
    std::function<void()> click;

    bool Contains(Vec2 pixel) const;  // drawn, and under the pixel
};

class OverlayButtons {
public:
    void Add(SceneObject& face, std::function<void()> click);  // drawn above those added before
    const OverlayButton* At(Vec2 pixel) const;                 // the topmost under the pixel; null for none

private:
    std::deque<OverlayButton> buttons_;  // a deque: pressed buttons are held by address
};

}  // namespace engine
