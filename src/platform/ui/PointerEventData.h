#pragma once
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {

/// The primary pointer as the user interface sees it, handed to every pointer handler.
struct PointerEventData {
    Vec2 position;                   /// Pixels, top-left origin.
    Vec2 delta;                      /// Movement since the previous frame, pixels.
    Vec2 pressPosition;              /// Where the current press began, pixels.
    Ref<SceneObject> hit;            /// The topmost raycast target under the pointer this frame.
    Ref<SceneObject> pointerPress;   /// Gets the release and the click of the current press.
    Ref<SceneObject> pointerDrag;    /// The nearest drag handler above the pressed target.
    bool dragging = false;           /// The press has become a drag.
    bool eligibleForClick = false;   /// No drag has begun since the press.
    bool useDragThreshold = true;    /// A potential-drag handler may start its drag on the first movement.
};

}  // namespace engine
