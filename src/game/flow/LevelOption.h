#pragma once
// One play option of a level: a picture on the stage that, tapped, zooms toward its zoom point
// and fades into its play scene. Once played it shows its end picture and cannot be tapped.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/content/Asset.h"
#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"

namespace engine {
class Collider;
}  // namespace engine
class Level;

class LevelOption : public engine::Behaviour {
public:
    bool showReward = false;                          /// Choosing it first asks for a rewarded advert.
    std::string desciption;                           /// Shown in the description label while it plays.
    engine::Asset<engine::AudioClip> chooseClip;      /// Played when it is chosen.
    bool useBottomLimiter = true;                     /// The stage's bottom wall is solid while it plays.
    bool showHint = false;                            /// Its hint is shown from the start of its play.
    engine::Ref<engine::SceneObject> hint;            /// The hint picture of its play.
    engine::Ref<engine::SceneObject> startObj;        /// Its picture before play; carries the start sprite.
    engine::Ref<engine::SceneObject> endObj;          /// Its picture once played; may be absent.
    engine::Ref<engine::SceneObject> winObj;          /// Its picture once won; may be absent.
    engine::Ref<engine::SceneObject> zoomPoint;       /// What the zoom centres on; hidden once played or won.
    float zoomScale = 4;                              /// The zoom factor.
    engine::Event onPlayedEvt;                        /// Run when the level is rebuilt with it played.
    engine::Event onPressEvt;                         /// Run when it is chosen.

    Level* level() const { return level_.get(); }     // the owning level
    bool played() const { return played_; }

    void Awake() override;          // finds its level and collider; centres the tap area on the zoom point
    void OnPointerDown() override;  // Click, unless the pointer is over the user interface

    void Click();                   // asks for a rewarded advert first when showReward
    void AlreadyPlayed();           // end picture, zoom point hidden, collider off
    void CheckPlayedEvt();          // runs onPlayedEvt
    void _win();                    // win picture, collider off; nothing once played
    std::shared_ptr<const engine::Sprite> GetStartSprite() const;  // startObj's picture, or none

    static void Reflect(engine::TypeBuilder<LevelOption>& t);

private:
    void click();                   // play, bottom wall, zoom, sound, onPressEvt
    engine::Collider* Col();        // looked up on first use

    engine::Ref<Level> level_;
    engine::Ref<engine::Collider> col_;
    bool played_ = false;
};
