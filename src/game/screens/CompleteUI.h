#pragma once
// The result screen: shown with the play controller's confetti and a sound when a level is
// completed; closed when a level starts and on the way to the prepare-update panel.
#include "platform/audio/AudioClip.h"
#include "platform/content/Asset.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

class CompleteUI : public engine::Behaviour {
public:
    engine::Asset<engine::AudioClip> confettiClip;  /// Played once as the screen opens.

    void Show();   // screen, confetti, confettiClip
    void Close();  // screen hidden, confetti stopped

    static void Reflect(engine::TypeBuilder<CompleteUI>& t);
};
