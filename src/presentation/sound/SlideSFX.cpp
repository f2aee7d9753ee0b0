/*
 * Keeps a target volume that contacts push up and time pulls down, while LateUpdate moves the
 * looping source towards it. A contact that finds no source held asks for one and starts the loop
 * at its own volume; later contacts only raise the target.
 */
#include "presentation/sound/SlideSFX.h"

#include <algorithm>
#include <cmath>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace {
constexpr float kFollowSpeed = 8;       // volume units per second the source moves
constexpr float kSilentTarget = 0.1f;   // at or below this the source fades to silence
constexpr float kEventRatio = 0.05f;    // the ratio of a contact sent by an event
}

void SlideSFX::Reflect(engine::TypeBuilder<SlideSFX>& t) {
    t.Field("sfxId", &SlideSFX::sfxId)
        .Field("powerVolume", &SlideSFX::powerVolume)
        .Field("volumeDownSpeed", &SlideSFX::volumeDownSpeed)
        .Field("clip", &SlideSFX::clip)
        .Method("_Play", &SlideSFX::_Play);
}

void SlideSFX::Play(float volume, float reduceRatio) {
    const float strength = powerVolume ? volume * volume : volume;
    // The fourth power damps repeated contacts: from a target of 0.5, volume 1 at ratio 1 adds
    // 0.5⁴ = 0.0625, and at 1 nothing is added.
    const float increase = strength * reduceRatio * std::pow(1 - targetVolume, 4.0f);
    targetVolume = std::min(targetVolume + increase, 1.0f);
    if (audioSource) return;
    if (SoundManager* sound = SoundManager::instance()) audioSource = sound->PlaySfx(clip, 0, volume, true);
}

void SlideSFX::_Play(float volume) { Play(volume, kEventRatio); }

void SlideSFX::LateUpdate() {
    if (!audioSource) return;
    // The source heads for silence before the target itself has sunk to 0.
    const float goal = targetVolume <= kSilentTarget ? 0 : targetVolume;
    // In a 0.02 s frame the volume moves by at most 0.16, which smooths jumps of the target.
    audioSource->volume = engine::Mathf::MoveTowards(audioSource->volume, goal, kFollowSpeed * engine::Time::deltaTime);
    targetVolume = engine::Mathf::MoveTowards(targetVolume, 0, volumeDownSpeed * engine::Time::deltaTime);
}

void SlideSFX::OnDisable() {
    if (audioSource) audioSource->Stop();
    audioSource = nullptr;
}
