#pragma once
// A level's root: its play options (option 0 completes the level), one play scene per option,
// the choice pictures of a level with items, and the bodies that pass through the stage walls.
// A copy lives from one Play of the play controller to the next, so everything in it starts
// afresh at every rebuild; the played options and the chosen item are carried across by the
// play controller.
#include <memory>
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine
class LevelOption;

class Level : public engine::Behaviour {
public:
    using Picture = std::shared_ptr<const engine::Sprite>;

    std::vector<engine::Ref<engine::SpriteRenderer>> chooseObjs;    /// Choice pictures; 0 is no item, items from 1.
    std::vector<engine::Ref<LevelOption>> playOptions;              /// The options in order; 0 completes the level.
    std::vector<engine::Ref<engine::SceneObject>> playScenes;       /// Each option's play scene, same order.
    std::vector<engine::Ref<engine::Collider>> ignoreLimiterCols;   /// Bodies that pass through the stage walls.

    int playingId() const { return playingId_; }                    // the option chosen last
    int itemId() const { return itemId_; }                          // the item chosen last, 0 for none
    const std::vector<int>& playedIds() const { return playedIds_; }  // options already played through

    void Awake() override;   // every option shown, every play scene hidden
    void Start() override;   // walls told to let ignoreLimiterCols through; "level_opened_NNN" sent

    void SetPlayedOptions(std::vector<int> playedIds);  // marks those options played, then runs their played events
    void SelectItem(int id, bool openPlay);             // shows item id's picture only; plays option 0 if asked
    void PlayOption(LevelOption& option);               // under the fade: that option's play scene and the in-level controls
    bool HintOpened() const;                            // the current option's hint is shown
    void ShowHint();
    void FinishCurrentPlay();                           // once per play: records the option, back to the option picker
    std::vector<Picture> GetStartSprites() const;       // each option's start picture, in order

    // For content events.
    void _finishPlay(float delay);                      // marker, "level_completed_NNN", finish after delay s
    void _cancelDrager();                               // the drag controller lets go
    void _cancelDrager(float delay);                    // the same after delay s of game time

    static void Reflect(engine::TypeBuilder<Level>& t);

private:
    int playingId_ = 0;
    int itemId_ = 0;
    std::vector<int> playedIds_;
    bool finishTriggered_ = false;
};
