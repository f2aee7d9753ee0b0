#pragma once
// UIAppear: a user-interface element that scales, moves or turns into place while fading in, and
// closes the reverse way. It waits and tweens on real time, so it plays while the game is paused.
#include <functional>
#include <vector>

#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/anim/AppearAnim.h"

class UIAppear : public engine::Behaviour {
public:
    float appearDelay = 0;                      /// Seconds before the motions start.
    float duration = 0.5f;                      /// Seconds the appearing motions take.
    float closeDuration = 0;                    /// Seconds the closing motions take.
    bool fading = false;                        /// Fade the group opacity in and out.
    std::vector<AppearAnim> anims;              /// The motions.
    engine::Ref<engine::CanvasGroup> canvasGroup;  /// The element's opacity; found or added when set up.
    engine::Event onStartEvt;                   /// Raised when the motions start.
    engine::Event onFinishEvt;                  /// Raised when the element is fully shown.
    engine::Vec3 originPos;                     // resting local position, taken when created

    static void Reflect(engine::TypeBuilder<UIAppear>& t);  // content fields and event methods
    void Awake() override;                                  // notes originPos, finds or adds canvasGroup
    void OnEnable() override;                               // Appear(no callback, 0)
    void OnDisable() override;                              // stops routines and every motion's tween

    void Appear(std::function<void()> appearedCallback, float appearedCallbackDelay);  // shows it, starts an appearance
    void Close(std::function<void()> onClosedCallback, bool disable, float delay);     // only when shown: ends any appearance, closes
    void _Close(bool disable);                                                          // Close with no callback and no delay
    void SetAnims(std::vector<AppearAnim> newAnims);                                    // replaces the motions
    void ChangePos(engine::Vec2 localPos);                                              // resting position becomes (x, y, 0)

private:
    engine::Routine AppearSequence(std::function<void()> appearedCallback, float appearedCallbackDelay);
    engine::Routine CloseSequence(std::function<void()> onClosedCallback, bool disable, float delay);
    void PutAtStart();                // every motion at its start pose
    void SetAlpha(float alpha);       // the group opacity, when there is a group
    float Alpha() const;              // the group opacity; 1 without a group
};
