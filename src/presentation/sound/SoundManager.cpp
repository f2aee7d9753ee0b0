/*
 * Serves sound effects from a growing pool of audio sources and runs background music as a routine
 * over a playlist. Effects take an idle source, set it up and return it, so a caller may adjust it
 * while it plays but must expect it to be reused once it stops. Music draws on the same pool and
 * holds its source in bgSource. Awake has to run first, because it fills the pool and finds out
 * whether there is audio output.
 */
#include "presentation/sound/SoundManager.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/content/TypeBuilder.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerSettings.h"
#include "presentation/haptics/Vibration.h"

using namespace engine;

namespace {

constexpr float kVolumeFadeSpeed = 0.3f;  // volume units per second of ChangeMusicVolume

// The pointer leads into the given list and holds only while that list is unchanged; an empty list
// gives null.
const SoundManager::Clip* RandomClip(const std::vector<SoundManager::Clip>& clips) {
    if (clips.empty()) return nullptr;
    return &clips[size_t(Random::Range(0, int(clips.size())))];
}

}  // namespace

void SoundManager::Reflect(TypeBuilder<SoundManager>& t) {
    t.Field("clickClip", &SoundManager::clickClip)
        .Field("maxMusicVolume", &SoundManager::maxMusicVolume)
        .Field("originAS", &SoundManager::originAS)
        .Field("bgClips", &SoundManager::bgClips)
        .Method("PlayBtnClick", &SoundManager::PlayBtnClick)
        .Method("ClearLoopSfxs", &SoundManager::ClearLoopSfxs)
        .Method("StopBgMusic", &SoundManager::StopBgMusic);
}

void SoundManager::Awake() {
    if (!originAS) {
        AudioSource& made = sceneObject().AddComponent<AudioSource>();
        made.playOnAwake = false;
        originAS = made;
    }
    // The template is itself the first pooled source, so copies are made only when it is busy.
    asPool = {originAS};
    // A runtime without audio output (bare test rigs, tools) plays nothing rather than failing.
    audible_ = Runtime::Current().FindModule<AudioModule>() != nullptr;
    if (!audible_) Log::Warning(DebugName() + ": the runtime has no audio output; music and effects stay silent");
}

// Stored inverted: 0 means on, so a setting that was never written reads as on.
bool SoundManager::ReadSetting(const char* key) { return PlayerSettings::Current().GetInt(key, 0) == 0; }

void SoundManager::WriteSetting(const char* key, bool on) { PlayerSettings::Current().SetInt(key, on ? 0 : 1); }

bool SoundManager::sfx() const { return ReadSetting("sfx"); }
bool SoundManager::music() const { return ReadSetting("music"); }
bool SoundManager::vibration() const { return ReadSetting("vibration"); }
bool SoundManager::notifi() const { return ReadSetting("notifi"); }

void SoundManager::SetSfx(bool on) {
    // Stored before the event is raised, so listeners that call sfx() get the new value.
    WriteSetting("sfx", on);
    sfxOnOff.Invoke();
}

void SoundManager::SetMusic(bool on) {
    // Has to come first, since PlayBGMusics reads the stored setting and starts nothing while it
    // is off.
    WriteSetting("music", on);
    if (on && !bgClips.empty()) PlayBGMusics(bgClips);
    else if (!on) StopBgMusic();
    musicOnOff.Invoke();
}

void SoundManager::SetVibration(bool on) {
    WriteSetting("vibration", on);
    vibrationOnOff.Invoke();
}

void SoundManager::SetNotifi(bool on) { WriteSetting("notifi", on); }

void SoundManager::Vibrate(int miliseconds) {
    if (vibration()) Vibration::Vibrate(long(miliseconds));
}

// A non-empty list replaces the playlist, even while music is off, so SetMusic can start it later.
// An empty list keeps the playlist and moves the playing track to 0.1 s before its end.
void SoundManager::PlayBGMusics(const std::vector<Clip>& musics) {
    if (!musics.empty()) bgClips = musics;
    else if (bgSource && bgSource->isPlaying() && bgSource->clip)
        bgSource->SetTime(std::max(0.0, bgSource->clip->length() - 0.1));
    if (!music() || !audible_) return;
    // Two running routines would both drive the volume of bgSource, so the old one is ended first.
    StopRoutine(playBG);
    playBG = StartRoutine(PlayBG());
}

// Fades out what is playing, then repeatedly picks a random track other than the one on the
// source, fades it in and waits out its length. bgSource is tested again after waits because it
// can be gone by then.
Routine SoundManager::PlayBG() {
    if (!bgSource) {
        bgSource = GetAudioSource();
        bgSource->volume = 0;
    }
    if (bgSource->isPlaying()) {
        while (bgSource && bgSource->volume > 0) {
            // Falls by one volume unit per second, so a fade from 0.5 takes about half a second.
            bgSource->volume = std::max(0.0f, bgSource->volume - Time::deltaTime);
            co_await NextFrame{};
        }
        if (bgSource) {
            bgSource->loop = false;
            bgSource->Stop();
        }
    }
    co_await NextFrame{};
    bgSource = GetAudioSource();
    while (true) {
        // Taken before the fade-in, which therefore counts as part of the track's length.
        const double startedAt = Time::time;
        std::vector<const Clip*> candidates;
        for (const Clip& track : bgClips)
            if (track.get() && track.get() != bgSource->clip.get()) candidates.push_back(&track);
        // A one-track playlist ends the routine here on its second pass, and the track plays on
        // because its source loops.
        if (candidates.empty()) co_return;
        const Clip& track = *candidates[size_t(Random::Range(0, int(candidates.size())))];
        bgSource->clip = track.shared();
        bgSource->volume = 0;
        bgSource->loop = true;
        bgSource->SetTime(0);
        bgSource->Play();
        while (bgSource && bgSource->volume < maxMusicVolume) {
            bgSource->volume = std::min(maxMusicVolume, bgSource->volume + Time::deltaTime);
            co_await NextFrame{};
        }
        const double length = track->length();
        // Elapsed time decides, since a looping source does not stop by itself at the end of the
        // track.
        co_await WaitUntil{[startedAt, length] { return Time::time - startedAt >= length; }};
        if (!bgSource) co_return;
    }
}

// Ends the playlist routine and any volume fade together, and clears both handles so that
// ChangeMusicVolume can start a fade again later.
void SoundManager::StopBgMusic() {
    StopAllRoutines();
    playBG = {};
    fade_ = {};
    // The stopped source keeps no track, so a one-track playlist can start again on it.
    if (bgSource) {
        bgSource->Stop();
        bgSource->clip = nullptr;
    }
    bgSource = nullptr;
}

// The new ratio is remembered while music plays, but a fade starts only when none is running and
// the volume rests at the level of the previous ratio. With maxMusicVolume 0.5, going from ratio 1
// to 0.4 takes the volume from 0.5 to 0.2 in about a second.
void SoundManager::ChangeMusicVolume(float newRatio) {
    if (!bgSource || !bgSource->isPlaying()) return;
    const float previous = ratio;
    ratio = newRatio;
    // Exact equality can hold because both the fade-in and FadeVolume finish by assigning their
    // target value.
    if (bgSource->volume == previous * maxMusicVolume && !fade_) fade_ = StartRoutine(FadeVolume(ratio * maxMusicVolume));
}

Routine SoundManager::FadeVolume(float target) {
    while (bgSource && bgSource->volume != target) {
        const float step = kVolumeFadeSpeed * Time::deltaTime;
        const float gap = target - bgSource->volume;
        // The last step lands exactly on the target; full steps could swing around it and the loop
        // would not end.
        bgSource->volume = std::abs(gap) <= step ? target : bgSource->volume + (gap > 0 ? step : -step);
        co_await NextFrame{};
    }
    fade_ = {};
}

// Acts at once, without a fade, and leaves ratio unchanged.
void SoundManager::DuckBgMusic(float duckRatio) {
    if (bgSource) bgSource->volume = maxMusicVolume * duckRatio;
}

// Gives null when effects are off or there is no audio output, so callers must test the result.
// Clip, time, loop, blend and volume are all set anew because a pooled source still carries those
// of its last sound.
AudioSource* SoundManager::PlaySfx(const Clip& clip, float delay, float volume, bool loop) {
    if (!sfx() || !audible_) return nullptr;
    AudioSource* source = GetAudioSource();
    source->clip = clip.shared();
    source->SetTime(0);
    source->loop = loop;
    source->spatialBlend = 0;
    source->volume = volume;
    if (delay > 0) source->PlayDelayed(delay);
    else source->Play();
    return source;
}

AudioSource* SoundManager::PlaySfxAPosition(const Clip& clip, Vec2 position, float volume, bool loop,
                                            float maxDistance, float delay) {
    if (!sfx() || !audible_) return nullptr;
    AudioSource* source = GetAudioSource();
    source->clip = clip.shared();
    source->SetTime(0);
    source->loop = loop;
    // Full blend makes position and maxDistance count, where PlaySfx sets 0 for a sound that
    // ignores them.
    source->spatialBlend = 1;
    source->maxDistance = maxDistance;
    source->volume = volume;
    source->sceneObject().SetPosition(position);
    if (delay > 0) source->PlayDelayed(delay);
    else source->Play();
    return source;
}

AudioSource* SoundManager::PlayRndSfx(const std::vector<Clip>& clips) { return PlayRndSfx(0, 1, clips); }

AudioSource* SoundManager::PlayRndSfx(float delay, float volume, const std::vector<Clip>& clips) {
    const Clip* clip = RandomClip(clips);
    return clip ? PlaySfx(*clip, delay, volume, false) : nullptr;
}

AudioSource* SoundManager::PlayRndSfxAtPosition(Vec3 position, bool loop, float maxDistance,
                                                const std::vector<Clip>& clips) {
    const Clip* clip = RandomClip(clips);
    return clip ? PlaySfxAPosition(*clip, {position.x, position.y}, 1, loop, maxDistance, 0) : nullptr;
}

void SoundManager::_PlaySfx(const Clip& clip) { PlaySfx(clip, 0, 1, false); }

void SoundManager::PlaySfxs(const std::vector<Clip>& clips) {
    // The clips start in the same call and so sound together, not in turn.
    for (const Clip& clip : clips) PlaySfx(clip, 0, 1, false);
}

void SoundManager::PlayBtnClick() { PlaySfx(clickClip, 0, 1, false); }

// One-shot sounds play on; the stopped sources stay in the pool for reuse.
void SoundManager::ClearLoopSfxs() {
    for (const Ref<AudioSource>& source : asPool)
        if (source && source->loop) source->Stop();
}

// Returns the first pooled source that is not playing, or adds a copy of the template when all are
// busy. The caller should start it before asking again, or it may be given the same one. The pool
// never shrinks.
AudioSource* SoundManager::GetAudioSource() {
    for (const Ref<AudioSource>& source : asPool)
        if (source && !source->isPlaying()) return source;
    // A copy of the template's settings; its clip is set by whoever plays on it.
    const AudioSource& origin = *originAS;
    // The copy gets an object of its own beside the template, so positioning it moves no other
    // source.
    SceneObject& object = Runtime::Current().CreateObject(origin.name(), origin.sceneObject().parent());
    AudioSource& clone = object.AddComponent<AudioSource>();
    clone.playOnAwake = false;
    clone.volume = origin.volume;
    clone.loop = origin.loop;
    clone.spatialBlend = origin.spatialBlend;
    clone.maxDistance = origin.maxDistance;
    clone.mute = origin.mute;
    asPool.push_back(clone);
    return &clone;
}
