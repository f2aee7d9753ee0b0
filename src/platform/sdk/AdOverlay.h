#pragma once
// What the simulated phone's adverts look like: a canvas above every other drawable with the
// drawn advert views (AdViewBoard), the full-screen advert card (FullscreenAdPlayer) and the
// consent dialog (ConsentDialog). It only mirrors the states it is bound to.
//
// Windowed it takes its own presses, as native views over the game's view do: as a pointer
// claimant of the InputModule it claims presses on a drawn view, and every press while the card
// or the dialog shows, and works its buttons itself, so the game (its EventSystem, its drag and
// collider pointer code) never sees them. Headless the pointer belongs to the level bots and
// passes through: adverts and the dialog end by themselves there.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/input/PointerClaimant.h"
#include "platform/sdk/AdArt.h"
#include "platform/sdk/AdCard.h"
#include "platform/sdk/AdViewSlot.h"
#include "platform/sdk/ConsentPanel.h"

namespace engine {

class AdViewBoard;
class ConsentDialog;
class FullscreenAdPlayer;
class InputModule;
class Runtime;
class SceneObject;

class AdOverlay : public Behaviour, public PointerClaimant {
public:
    static constexpr int kSortingOrder = 32000;  // above the game's own canvases on the same layer

    /// Builds the overlay in the persistent scene, on the given (topmost) sorting layer. Catching
    /// the pointer needs the runtime's InputModule; throws std::logic_error without one.
    static AdOverlay& Create(Runtime& runtime, FullscreenAdPlayer& player, AdViewBoard& board, ConsentDialog& dialog,
                             const std::string& sortingLayer, bool catchesPointer);

    void LateUpdate() override;  // shows and hides the parts for this frame's states
    void OnDestroy() override;

    bool Claims(Vec2 pixel) override;
    void OnClaimedEvent(const InputEvent& event) override;

    SceneObject& card() const { return card_->object(); }
    SceneObject& consent() const { return consent_->object(); }
    const std::vector<std::unique_ptr<AdViewSlot>>& viewSlots() const { return slots_; }  // bottom first

private:
    void Build(Runtime& runtime);
    AdViewSlot& SlotFor(size_t index);  // the index-th drawn view from the bottom, made when first needed
    const OverlayButton* ButtonAt(Vec2 pixel) const;

    FullscreenAdPlayer* player_ = nullptr;
    AdViewBoard* board_ = nullptr;
    ConsentDialog* dialog_ = nullptr;
    InputModule* input_ = nullptr;  // set while it catches the pointer
    AdArt art_;
    SceneObject* views_ = nullptr;
    std::unique_ptr<AdCard> card_;
    std::unique_ptr<ConsentPanel> consent_;
    std::vector<std::unique_ptr<AdViewSlot>> slots_;
    std::vector<const AdView*> drawn_;  // this frame's views, kept so a frame allocates nothing
    std::map<int, const OverlayButton*> pressed_;  // by finger; null for a press beside every button
};

}  // namespace engine
