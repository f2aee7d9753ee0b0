/*
 * Turns the engine's joint-break callback into a short vibration and an event.
 */
#include "game/toolkit/joints/JointBreakCheck.h"

#include "platform/content/TypeBuilder.h"
#include "presentation/sound/SoundManager.h"

using namespace engine;

void JointBreakCheck::OnJointBreak(Joint&) {
    // Without a sound manager the buzz is skipped and the callback still runs.
    if (SoundManager* sound = SoundManager::instance()) sound->Vibrate(kVibrateMilliseconds);
    breakCallback.Invoke();
}

void JointBreakCheck::Reflect(TypeBuilder<JointBreakCheck>& t) { t.Field("breakCallback", &JointBreakCheck::breakCallback); }
