#pragma once
// PullArrow: a pulled character's voice. While the player drags, a light pull (under 2 units
// between the finger and the grab point) plays the light groans one after another in random
// order; a hard pull cuts in at once with a cry and then the heavy groans; letting go plays one
// light groan. An arrow with `represent` set hands every call on to the last arrow of that chain
// and plays nothing itself.
#include <vector>

#include "foundation/Gen.h"
#include "game/interaction/DragEvent.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Asset.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Drager;

class PullArrow : public engine::Behaviour {
public:
    using Clip = engine::Asset<engine::AudioClip>;
    static constexpr float kHardPull = 2;      // world units of stretch where a pull turns hard
    static constexpr int kLongestChain = 16;   // represent links followed at most

    engine::Ref<PullArrow> represent;          /// Another arrow that does the work for this one.
    std::vector<Clip> groanPhase1Clips;        /// Light pull.
    std::vector<Clip> groanPhase2Clips;        /// Hard pull.
    std::vector<Clip> sufferClips;             /// The cry that starts a hard pull.

    // Run time.
    std::vector<const Clip*> playClips;        // still to play, in the lists above (filling it copies no clip)
    engine::Ref<engine::AudioSource> audioSource;  // of the clip playing
    float distance = 0;                        // the last pull
    float playTime = 0;                        // seconds left of the clip playing
    bool easy = false, hard = false;           // which phase playClips was filled for

    void OnEnable() override;   // listens to the drag controller's drag and release
    void OnDisable() override;  // stops listening
    void Update() override;     // the clip player

    void OnPull(float pull);
    void OnRelease();

    static void Reflect(engine::TypeBuilder<PullArrow>& t);

private:
    PullArrow& Target();        // the last arrow of the represent chain, or this one

    std::vector<const Clip*> groans_;  // the heavy groans being shuffled
    engine::Ref<Drager> dragger_;
    DragEvent::Token pullToken_ = 0;
    Gen::Token releaseToken_ = 0;
};
