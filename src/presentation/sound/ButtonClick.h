#pragma once
// ButtonClick: the click sound of the user-interface element it sits on: its own clip, or the
// sound manager's default click.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/PointerHandlers.h"
#include "presentation/sound/SoundManager.h"

class ButtonClick : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    SoundManager::Clip sfxClip;  /// Optional; the manager's clickClip when unset.

    static void Reflect(engine::TypeBuilder<ButtonClick>& t);        // content fields
    void OnPointerClick(engine::PointerEventData& eventData) override;  // plays the click
};
