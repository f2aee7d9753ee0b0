#pragma once
// Base of the layout groups. A group places the active children of its object that have a
// RectTransform inside its own rectangle less the padding, in child order, every time the canvas
// is walked. Each placed child is anchored to the top-left corner and gets its anchored position
// set; its size is its sizeDelta (a grid sets that to the cell size).
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

template <class T> class TypeBuilder;

class RectTransform;

/// Space kept free inside each edge, canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;

    static void Reflect(TypeBuilder<RectOffset>& t);
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;  /// Where the children sit when they need less room than there is.

    virtual void Arrange(Rect rect) = 0;                  // places the children in this rectangle of its own element
    virtual Vec2 PreferredSize(Rect rect) const = 0;      // the size the children need, padding included

    static void Reflect(TypeBuilder<LayoutGroup>& t);

protected:
    std::vector<RectTransform*> Children() const;
    float StartOffset(int axis, float available, float needed) const;  // from the top-left, padding and alignment applied
    static void Place(RectTransform& child, Vec2 offset, Vec2 size);   // offset of its top-left corner, x right, y down
};

}  // namespace engine
