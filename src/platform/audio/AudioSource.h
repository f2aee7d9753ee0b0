#pragma once
// AudioSource: plays clips from a scene object, flat (2D) or heard from its position. Its play
// state runs on the frame clock (unscaled time): a clip of length L started at time t stops
// playing at the first frame at which t + L has been reached, whatever drives the mixer.
// Field changes reach the sound at the end of the frame; `loop` switched off while looping lets
// the current pass finish. Disabling the source, deactivating its object or destroying it
// stops every sound it plays.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceParams.h"
#include "platform/core/Behaviour.h"

namespace engine {

template <class T>
class TypeBuilder;

class AudioModule;

class AudioSource : public Behaviour {
public:
    static void Reflect(TypeBuilder<AudioSource>& t);  // content fields and event methods
    std::shared_ptr<const AudioClip> clip;  ///< what Play plays; a change takes effect at the next Play
    float volume = 1;                       ///< 0..1
    bool loop = false;                      ///< wraps to the clip's start instead of ending
    bool playOnAwake = true;                ///< plays `clip` each time the source is enabled
    float spatialBlend = 0;                 ///< 0 flat (2D), 1 heard from the object's position; between blends the two
    float maxDistance = 500;                ///< world units from the listener at which positional sound has faded to 0
    bool mute = false;                      ///< silences the source without stopping it

    // Playing.
    void Play();                                                             // restarts `clip` from `time` (0 unless set while stopped); without a clip, warns
    void PlayDelayed(float seconds);                                         // the same after seconds of silence; playing already during the wait
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);  // plays alongside, at volume × volumeScale; Stop ends it too
    void Stop();                                                             // ends every sound of the source
    bool isPlaying() const;                                                  // the clip (also while delayed) or a one-shot is playing

    // Play position of `clip`.
    double time() const;                                                     // seconds into the clip; the start position while delayed
    void SetTime(double seconds);                                            // moves playback; past the end of a non-looping clip it ends; while stopped, where the next Play begins

    void OnEnable() override;   // playOnAwake
    void OnDisable() override;  // Stop

private:
    friend class AudioModule;

    struct OneShot {
        VoiceId voice = kNoVoice;
        double endsAt = 0;        // unscaled time
        float volumeScale = 1;
    };

    bool StartAllowed(const char* operation) const;
    void Begin(double delay);
    AudioModule& Module();
    bool ClipPlaying(double now) const;
    double Position(double now) const;
    void ApplyLoop(double now);
    void Forget();
    bool Refresh();               // once a frame from the module: ends, loop, volume, gains; false once silent
    float EffectiveVolume(float scale) const;
    StereoGains Gains() const;

    AudioModule* module_ = nullptr;          // modules outlive every scene of their runtime
    std::shared_ptr<const AudioClip> playing_;  // the clip started by Play; null when it is not playing
    VoiceId voice_ = kNoVoice;
    double startsAt_ = 0;                    // unscaled time at which the clip becomes audible
    double anchor_ = 0;                      // unscaled time at which the current pass was at position 0
    bool loopApplied_ = false;               // `loop` as the mixer has it
    double nextStart_ = 0;                   // position the next Play begins at
    std::vector<OneShot> oneShots_;
    bool tracked_ = false;                   // in the module's list of sounding sources
};

}  // namespace engine
