/*
 * Accepts sound requests without acting on them; PlaySfx returns null, so callers must cope
 * without a source.
 */
#include "ui/SoundManager.h"

#include "platform/content/TypeRegistration.h"

void SoundManager::PlayBGMusics(const std::vector<Clip>&) {}

engine::AudioSource* SoundManager::PlaySfx(const Clip&, float, float, bool) { return nullptr; }

PP_REGISTER_TYPE(SoundManager, "SoundManager", engine::Behaviour);
