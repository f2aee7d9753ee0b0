#pragma once
// Places a user-interface element in its parent's rectangle: the rectangle of the nearest
// RectTransform above it, or the canvas's. Canvas units, x right, y up.
//
// The anchored position is the object's local position (x, y): the offset of the element's pivot
// from the anchor reference point (the point between the anchors, weighted by the pivot). So
// position tweens move elements, and the object's local rotation and scale turn and scale the
// element about its pivot.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

template <class T> class TypeBuilder;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};  /// Lower-left anchor, 0..1 across the parent's rectangle.
    Vec2 anchorMax{0.5f, 0.5f};  /// Upper-right anchor, 0..1.
    Vec2 pivot{0.5f, 0.5f};      /// The point placed, scaled and turned about, 0..1 of its own rectangle.
    Vec2 sizeDelta{100, 100};    /// Size beyond the anchors' span, canvas units; the size itself when the anchors meet.

    Vec2 anchoredPosition() const;            // the object's local x, y
    void SetAnchoredPosition(Vec2 position);  // keeps local z
    Vec2 SizeIn(Rect parentRect) const;       // width and height, canvas units
    void SetSizeIn(Rect parentRect, Vec2 size);  // through sizeDelta, keeping the anchors
    Rect RectIn(Rect parentRect) const;       // own rectangle, pivot at the origin
    Affine2 LocalMatrix(Rect parentRect) const;  // own space into the parent's space

    static void Reflect(TypeBuilder<RectTransform>& t);
};

}  // namespace engine
