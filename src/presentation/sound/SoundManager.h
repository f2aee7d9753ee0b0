#pragma once
// SoundManager: owns the player's sound, music, vibration and notification settings, the
// background playlist with its fades, and a pool of sources that only grows, from which every
// effect plays. Settings are read from the store on every use: 0 on, 1 off, missing on.
#include <vector>

#include "foundation/Gen.h"
#include "foundation/Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Asset.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Math.h"

class SoundManager : public Singleton<SoundManager> {
public:
    using Clip = engine::Asset<engine::AudioClip>;

    Clip clickClip;                                /// The default button click.
    float maxMusicVolume = 0.3f;                   /// Full music volume, 0..1.
    engine::Ref<engine::AudioSource> originAS;     /// Template of the pool; one is made on the manager if unset.
    Gen musicOnOff;                                /// Raised after the music setting changes.
    Gen sfxOnOff;                                  /// Raised after the effects setting changes.
    Gen vibrationOnOff;                            /// Raised after the vibration setting changes.
    std::vector<Clip> bgClips;                     /// The music playlist.
    engine::RoutineHandle playBG;                  /// The running music routine.
    engine::Ref<engine::AudioSource> bgSource;     /// The pooled source playing music.
    float ratio = 1;                               /// Music volume factor asked for last.
    std::vector<engine::Ref<engine::AudioSource>> asPool;  /// Every pooled source, in creation order.

    static void Reflect(engine::TypeBuilder<SoundManager>& t);  // content fields and event methods
    void Awake() override;                                      // the pool starts with originAS

    // Settings.
    bool sfx() const;                  // effects on
    bool music() const;                // music on
    bool vibration() const;            // vibration on
    bool notifi() const;               // notifications on
    void SetSfx(bool on);              // store, then sfxOnOff
    void SetMusic(bool on);            // store, restart or stop the playlist, then musicOnOff
    void SetVibration(bool on);        // store, then vibrationOnOff
    void SetNotifi(bool on);           // store only

    void Vibrate(int miliseconds);     // when vibration is on

    // Music.
    void PlayBGMusics(const std::vector<Clip>& musics);  // a new playlist; empty skips to the current track's end
    void StopBgMusic();                                  // stops at once, no fade
    void ChangeMusicVolume(float newRatio);              // fades to newRatio × full volume while music plays
    void DuckBgMusic(float duckRatio);                   // sets duckRatio × full volume at once

    // Effects: each returns the source used, or none while effects are off or there is no audio output.
    engine::AudioSource* PlaySfx(const Clip& clip, float delay, float volume, bool loop);
    engine::AudioSource* PlaySfxAPosition(const Clip& clip, engine::Vec2 position, float volume, bool loop,
                                          float maxDistance, float delay);  // heard from position
    engine::AudioSource* PlayRndSfx(const std::vector<Clip>& clips);        // a random clip; none for an empty list
    engine::AudioSource* PlayRndSfx(float delay, float volume, const std::vector<Clip>& clips);
    engine::AudioSource* PlayRndSfxAtPosition(engine::Vec3 position, bool loop, float maxDistance,
                                              const std::vector<Clip>& clips);
    void _PlaySfx(const Clip& clip);                  // at once, full volume
    void PlaySfxs(const std::vector<Clip>& clips);    // every clip at once, full volume
    void PlayBtnClick();                              // clickClip
    void ClearLoopSfxs();                             // stops every looping source, music too

    engine::AudioSource* GetAudioSource();            // a free pooled source; the pool grows when all play

private:
    static bool ReadSetting(const char* key);
    static void WriteSetting(const char* key, bool on);
    engine::Routine PlayBG();
    engine::Routine FadeVolume(float target);

    engine::RoutineHandle fade_;  // the running volume fade
    bool audible_ = false;        // the runtime has an audio output
};
