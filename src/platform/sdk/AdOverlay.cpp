/*
 * Create wires the overlay to the player, the board and the dialog, builds its parts and, when
 * asked to, registers it with the InputModule. From then on LateUpdate copies the three states to
 * the screen each frame, while claimed pointer events go the other way, through ButtonAt to a
 * button's click. Both directions use the same slots and panels. The three bound objects are kept
 * as plain pointers, so they must outlive the overlay.
 */
#include "platform/sdk/AdOverlay.h"

#include <stdexcept>

#include "platform/core/Runtime.h"
#include "platform/input/InputModule.h"
#include "platform/sdk/AdViewBoard.h"
#include "platform/sdk/ConsentDialog.h"
#include "platform/sdk/FullscreenAdPlayer.h"
#include "platform/sdk/OverlayElements.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasTree.h"

namespace engine {

AdOverlay& AdOverlay::Create(Runtime& runtime, FullscreenAdPlayer& player, AdViewBoard& board, ConsentDialog& dialog,
                             const std::string& sortingLayer, bool catchesPointer) {
    // Checked before any object is created, so the throw leaves no half-built overlay in the
    // scene.
    InputModule* input = catchesPointer ? runtime.FindModule<InputModule>() : nullptr;
    if (catchesPointer && !input)
        throw std::logic_error("the advert overlay catches the pointer through the InputModule, which the runtime does not have");
    SceneObject& root = runtime.CreateObjectIn(runtime.persistentScene(), "Advert Overlay");
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.sortingLayerName = sortingLayer;
    canvas.sortingOrder = kSortingOrder;
    root.AddComponent<CanvasScaler>();
    // Not the game's user interface: its raycasts pass through; the overlay takes its presses as a claimant.
    root.AddComponent<CanvasGroup>().blocksRaycasts = false;
    AdOverlay& overlay = root.AddComponent<AdOverlay>();
    overlay.player_ = &player;
    overlay.board_ = &board;
    overlay.dialog_ = &dialog;
    // Build dereferences the player and dialog pointers, so they must be set by now.
    overlay.Build(runtime);
    // Brings the parts in line with the current states at once, before the overlay can receive a
    // press.
    overlay.LateUpdate();
    if (input) {
        overlay.input_ = input;
        input->AddClaimant(overlay);
    }
    return overlay;
}

void AdOverlay::Build(Runtime& runtime) {
    SceneObject& root = sceneObject();
    views_ = &Element(runtime, root, "Advert Views", Box::Stretch());
    card_ = std::make_unique<AdCard>(runtime, root, *player_, art_);
    consent_ = std::make_unique<ConsentPanel>(runtime, root, *dialog_, art_);
}

void AdOverlay::OnDestroy() {
    // Without this the InputModule would go on calling a destroyed overlay. input_ is null when
    // the pointer was never caught.
    if (input_) input_->RemoveClaimant(*this);
    input_ = nullptr;
}

// Slots are added up to the index and not removed again, and each is held by its own pointer, so
// growing the list does not move them.
AdViewSlot& AdOverlay::SlotFor(size_t index) {
    while (slots_.size() <= index)
        slots_.push_back(std::make_unique<AdViewSlot>(Runtime::Current(), *views_, "Advert View " + std::to_string(slots_.size()),
                                                      *board_, art_));
    return *slots_[index];
}

void AdOverlay::LateUpdate() {
    card_->Refresh();
    consent_->Refresh();
    board_->Drawn(drawn_);
    for (size_t i = 0; i < drawn_.size(); ++i) SlotFor(i).Show(*drawn_[i]);
    // Leftover slots are hidden for reuse: with three slots and one drawn view, slots 1 and 2 are
    // hidden.
    for (size_t i = drawn_.size(); i < slots_.size(); ++i) slots_[i]->Hide();
}

const OverlayButton* AdOverlay::ButtonAt(Vec2 pixel) const {
    // The dialog and the card cover the screen, the dialog above the card.
    if (dialog_->open()) return consent_->buttons().At(pixel);
    if (player_->showing()) return card_->buttons().At(pixel);
    // Slots run bottom first, so the search goes backwards and the topmost of two overlapping
    // buttons wins.
    for (auto slot = slots_.rbegin(); slot != slots_.rend(); ++slot)
        if (const OverlayButton* button = (*slot)->buttons().At(pixel)) return button;
    return nullptr;
}

bool AdOverlay::Claims(Vec2 pixel) {
    if (!isActiveAndEnabled()) return false;
    // An open dialog or card claims the pixel even where no button lies, which keeps the press
    // from the game.
    return dialog_->open() || player_->showing() || ButtonAt(pixel) != nullptr;
}

void AdOverlay::OnClaimedEvent(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Press:
            // Recorded per finger, so two fingers can hold different buttons without mixing up
            // their releases.
            pressed_[event.fingerId] = ButtonAt(event.position);
            break;
        case InputEvent::Kind::Move:
            break;
        case InputEvent::Kind::Release: {
            auto pressed = pressed_.find(event.fingerId);
            if (pressed == pressed_.end()) return;
            const OverlayButton* button = pressed->second;
            // Erased before the click, so the finger's record is gone whatever the click sets off.
            pressed_.erase(pressed);
            if (button && ButtonAt(event.position) == button) button->click();  // still on top of the press's button
            break;
        }
    }
}

}  // namespace engine
