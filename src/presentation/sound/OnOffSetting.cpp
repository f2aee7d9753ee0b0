/*
 * Mirrors one player setting in a pair of objects. Enabling reads the stored value into the shared
 * flag, a click flips the flag and writes it back, and both end by showing the object that matches
 * it.
 */
#include "presentation/sound/OnOffSetting.h"

#include "platform/content/TypeRegistration.h"
#include "presentation/sound/SoundManager.h"

void OnOffSetting::Reflect(engine::TypeBuilder<OnOffSetting>& t) {
    t.Field("setting", &OnOffSetting::setting)
        .Field("onObj", &OnOffSetting::onObj)
        .Field("offObj", &OnOffSetting::offObj)
        .Field("on", &OnOffSetting::on)
        .Method("_click", &OnOffSetting::_click);
}

void OnOffSetting::OnEnable() {
    if (SoundManager* sound = SoundManager::instance()) {
        switch (setting) {
            case ESetting::SOUND: on = sound->sfx(); break;
            case ESetting::MUSIC: on = sound->music(); break;
            case ESetting::HAPTIC: on = sound->vibration(); break;
            // The flag keeps the value it has from content or from earlier clicks.
            case ESetting::NOTIFI: break;
        }
    }
    Show();
}

void OnOffSetting::_click() {
    on = !on;
    if (SoundManager* sound = SoundManager::instance()) {
        // The setters called here store the value and then raise the manager's change event; the
        // music one also starts or stops the playlist.
        switch (setting) {
            case ESetting::SOUND: sound->SetSfx(on); break;
            case ESetting::MUSIC: sound->SetMusic(on); break;
            case ESetting::HAPTIC: sound->SetVibration(on); break;
            case ESetting::NOTIFI: break;
        }
    }
    Show();
}

void OnOffSetting::Show() {
    if (onObj) onObj->SetActive(on);
    if (offObj) offObj->SetActive(!on);
}
