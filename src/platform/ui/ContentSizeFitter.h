#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace engine {

template <class T> class TypeBuilder;

class RectTransform;

/// Sizes its element to what the layout group on its object needs, per axis, keeping the pivot
/// in place (a scroll list's content, pivot at the top, grows downwards as children are added).
class ContentSizeFitter : public Behaviour {
public:
    bool horizontalFit = false;  /// The width follows the layout's preferred width.
    bool verticalFit = false;    /// The height follows the layout's preferred height.

    void Fit(RectTransform& rect, Rect parentRect) const;  // called by the canvas walk

    static void Reflect(TypeBuilder<ContentSizeFitter>& t);
};

}  // namespace engine
