/*
 * Answers a joint break with a vibration, if there is a SoundManager, and then with breakCallback,
 * which fires in either case.
 */
#include "physics/JointBreakCheck.h"

#include "platform/content/TypeRegistration.h"
#include "ui/SoundManager.h"

using namespace engine;

void JointBreakCheck::OnJointBreak(Joint&) {
    if (SoundManager* sound = SoundManager::instance()) sound->Vibrate(kVibrateMilliseconds);
    breakCallback.Invoke();
}

void JointBreakCheck::Reflect(TypeBuilder<JointBreakCheck>& t) { t.Field("breakCallback", &JointBreakCheck::breakCallback); }

PP_REGISTER_TYPE(JointBreakCheck, "JointBreakCheck", engine::Behaviour);
