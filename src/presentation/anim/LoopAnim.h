#pragma once
// LoopAnim: a pulse that grows the object's scale and shrinks it back for as long as it is
// enabled, on game time.
#include "platform/content/TypeBuilder.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

class LoopAnim : public engine::Behaviour {
public:
    float delay = 0.3f;                            /// Seconds before the first pulse.
    engine::Vec3 originSize{1, 1, 1};              /// Resting scale.
    float toRatio = 1.1f;                          /// How much the pulsing axes grow.
    float startDuration = 0.25f;                   /// Seconds of growing.
    float endDuration = 0.38f;                     /// Seconds of shrinking.
    engine::Ease startEase = engine::Ease::Linear; /// Growing ease; Unset (0) uses startAC.
    engine::Ease endEase = engine::Ease::Linear;   /// Shrinking ease; Unset (0) uses endAC.
    engine::AnimationCurve startAC;                /// Growing curve when no ease is chosen.
    engine::AnimationCurve endAC;                  /// Shrinking curve when no ease is chosen.
    bool loopX = true;                             /// Pulse the width.
    bool loopY = true;                             /// Pulse the height.
    engine::Vec3 toSize{1, 1, 1};                  /// Gives the target's z.
    engine::Tween tweener;                         // the running tween

    static void Reflect(engine::TypeBuilder<LoopAnim>& t);  // content fields
    void OnEnable() override;                               // starts the pulse
    void OnDisable() override;                              // kills the running tween

private:
    engine::Routine Pulse();
};
