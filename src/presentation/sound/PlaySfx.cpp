/*
 * Plays random clips in two independent ways: a routine that uses audioSource, and single shots
 * held in tmp. The routine waits, plays, then either ends after setting the loop flag of a lone
 * clip or keeps choosing another clip when the last one finishes. It also ends when the sound
 * manager gives no source, as happens with effects switched off.
 */
#include "presentation/sound/PlaySfx.h"

#include "platform/content/TypeBuilder.h"

using namespace engine;

namespace {
constexpr float kStartPause = 0.3f;  // seconds added to the routine's delay
}

void PlaySfx::Reflect(TypeBuilder<PlaySfx>& t) {
    t.Field("autoPlay", &PlaySfx::autoPlay)
        .Field("loop", &PlaySfx::loop)
        .Field("delay", &PlaySfx::delay)
        .Field("offset", &PlaySfx::offset)
        .Field("sfxs", &PlaySfx::sfxs)
        .Method("_playSfx", &PlaySfx::_playSfx)
        .Method("_stopSfx", &PlaySfx::_stopSfx)
        .Method("_playSfx1", &PlaySfx::_playSfx1)
        .Method("_stopSfx1", &PlaySfx::_stopSfx1)
        .Method("ForcePlay", &PlaySfx::ForcePlay)
        .Method("ForceStop", &PlaySfx::ForceStop);
}

void PlaySfx::OnEnable() {
    if (autoPlay) ForcePlay();
}

void PlaySfx::OnDisable() {
    // Without loop, the clip in progress is left to play out.
    if (loop && audioSource) audioSource->Stop();
}

void PlaySfx::ForcePlay() { routine_ = StartRoutine(Run()); }

Routine PlaySfx::Run() {
    co_await WaitSeconds{delay + kStartPause};
    SoundManager* sound = SoundManager::instance();
    audioSource = sound ? sound->PlayRndSfx(sfxs) : nullptr;
    if (!audioSource) co_return;
    if (sfxs.size() == 1) {
        // PlayRndSfx starts clips unlooped, so the flag is set afterwards on the returned source.
        audioSource->loop = loop;
        co_return;
    }
    while (true) {
        co_await WaitWhile{[this] { return audioSource && audioSource->isPlaying(); }};
        co_await WaitSeconds{offset};
        // Looked up again because the manager may have gone during the waits.
        sound = SoundManager::instance();
        audioSource = sound ? sound->PlayRndSfx(sfxs) : nullptr;
        if (!audioSource) co_return;
    }
}

void PlaySfx::_playSfx(float afterSeconds) {
    SoundManager* sound = SoundManager::instance();
    tmp = sound ? sound->PlayRndSfx(afterSeconds, 1, sfxs) : nullptr;
}

void PlaySfx::_stopSfx() {
    if (tmp) tmp->Stop();
}

void PlaySfx::_playSfx1(float afterSeconds) {
    // _stopSfx leaves tmp set, so this still does nothing after it; _stopSfx1 clears tmp and lets
    // the next call play.
    if (!tmp) _playSfx(afterSeconds);
}

void PlaySfx::_stopSfx1() {
    _stopSfx();
    tmp = nullptr;
}

void PlaySfx::ForceStop() {
    // The routine goes first: with only its source stopped, it would take the clip as finished and
    // start another.
    StopRoutine(routine_);
    if (audioSource) audioSource->Stop();
    _stopSfx1();
}
