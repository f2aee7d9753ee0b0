#pragma once
// What the simulated phone's adverts look like: a canvas above every other drawable with the
// advert views at the bottom (an expanded one collapses when tapped), the full-screen advert card (network, countdown, Close) and the
// consent dialog (Accept, Decline). Windowed, their full-screen backdrops catch the pointer, so
// the game underneath is not touched while they show; headless the pointer belongs to the level
// bots, and passes through (adverts and the dialog end by themselves there). It only mirrors the
// states it is bound to.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace engine {

class AdViewBoard;
class ConsentDialog;
class FullscreenAdPlayer;
class Runtime;
class SceneObject;
class Text;

class AdOverlay : public Behaviour {
public:
    static constexpr int kSortingOrder = 32000;  // above the game's own canvases on the same layer

    /// Builds the overlay in the persistent scene, on the given (topmost) sorting layer.
    static AdOverlay& Create(Runtime& runtime, FullscreenAdPlayer& player, AdViewBoard& board, ConsentDialog& dialog,
                             const std::string& sortingLayer, bool catchesPointer);

    void LateUpdate() override;  // shows and hides the parts for this frame's states

    SceneObject* card() const { return card_; }
    SceneObject* consent() const { return consent_; }
    const std::vector<SceneObject*>& viewSlots() const { return slots_; }

private:
    void Build(Runtime& runtime);
    SceneObject& SlotFor(size_t index);  // the index-th view from the bottom, made when first needed

    FullscreenAdPlayer* player_ = nullptr;
    AdViewBoard* board_ = nullptr;
    ConsentDialog* dialog_ = nullptr;
    SceneObject* views_ = nullptr;
    SceneObject* card_ = nullptr;
    Text* cardNetwork_ = nullptr;
    Text* cardCountdown_ = nullptr;
    SceneObject* consent_ = nullptr;
    std::vector<SceneObject*> slots_;
    std::vector<std::string> slotKeys_;  // the view each slot shows this frame
};

}  // namespace engine
