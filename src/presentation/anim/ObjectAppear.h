#pragma once
// ObjectAppear: the appear sequence for scene objects and sprites. Waits and motions run on real
// time; the sprite fade runs on game time.
#include <functional>
#include <vector>

#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/anim/AppearAnim.h"

class ObjectAppear : public engine::Behaviour {
public:
    float appearDelay = 0;                     /// Seconds before the motions start.
    float duration = 0.5f;                     /// Seconds the motions take.
    bool randomDelay = false;                  /// Wait a random 0..appearDelay instead.
    bool fading = false;                       /// Fade the sprite in to its original opacity.
    bool playOnAwake = true;                   /// Appear each time it is enabled.
    engine::Ref<engine::SpriteRenderer> sr;    /// Its own sprite, if any.
    std::vector<AppearAnim> anims;             /// The motions.
    engine::Vec3 scaleTarget{1, 1, 1};         /// The scale a scale motion ends at.
    engine::Event onStartEvt;                  /// Raised when the motions start.
    engine::Event onFinishEvt;                 /// Raised when the motions have ended.
    engine::Vec3 originPos;                    // resting local position, taken when created
    engine::Vec3 originAngles;                 // resting local angles, taken when created
    float originAlpha = 1;                     // the sprite's opacity, taken when created
    engine::RoutineHandle apr;                 // the running appearance

    static void Reflect(engine::TypeBuilder<ObjectAppear>& t);  // content fields and event methods
    void Awake() override;                                      // notes the resting pose and opacity
    void OnEnable() override;                                   // start pose; Appear when playOnAwake
    void OnDisable() override;                                  // stops routines and every motion's tween

    void Appear(std::function<void()> appearedCallback, float appearedCallbackDelay);  // restarts the appearance
    void _appear();                                   // Appear with no callback
    void SetAnims(std::vector<AppearAnim> newAnims);  // replaces the motions
    void ChangePos(engine::Vec2 localPos);            // resting position becomes (x, y, 0)

private:
    engine::Routine AppearSequence(float delay, std::function<void()> appearedCallback, float appearedCallbackDelay);
    void PutAtStart();  // every motion at its start pose
};
