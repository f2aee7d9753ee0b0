/*
 * Answers a pointer click by playing one unlooped sound through the sound manager, and stays
 * silent when there is no manager.
 */
#include "presentation/sound/ButtonClick.h"

#include "platform/content/TypeBuilder.h"

void ButtonClick::Reflect(engine::TypeBuilder<ButtonClick>& t) { t.Field("sfxClip", &ButtonClick::sfxClip); }

void ButtonClick::OnPointerClick(engine::PointerEventData&) {
    SoundManager* sound = SoundManager::instance();
    if (!sound) return;
    if (sfxClip) sound->PlaySfx(sfxClip, 0, 1, false);
    else sound->PlayBtnClick();
}
