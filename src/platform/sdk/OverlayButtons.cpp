/*
 * Hit-tests the buttons in reverse order of adding, so where faces overlap the one added last
 * wins.
 */
#include "platform/sdk/OverlayButtons.h"

#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasTree.h"

namespace engine {

bool OverlayButton::Contains(Vec2 pixel) const {
    if (!face->activeInHierarchy()) return false;
    const std::optional<UiFrame> frame = CanvasTree::FrameOf(*face);
    // A face without a frame counts as a miss.
    return frame && frame->ContainsScreenPoint(pixel);
}

// Only the address of face is kept, so it must outlive this list.
void OverlayButtons::Add(SceneObject& face, std::function<void()> click) { buttons_.push_back({&face, std::move(click)}); }

const OverlayButton* OverlayButtons::At(Vec2 pixel) const {
    for (auto button = buttons_.rbegin(); button != buttons_.rend(); ++button)
        if (button->Contains(pixel)) return &*button;
    return nullptr;
}

}  // namespace engine
