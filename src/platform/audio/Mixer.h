#pragma once
// The one software mixer: stereo at kMixRate. Voices play shared, immutable clips; the output is
// the sum of every voice, clipped to -1..1. Mix may run on the audio device's thread while the
// main thread calls everything else; headless, Advance runs the same mixer against the frame clock.
// Calls naming a voice that has ended or been stopped are ignored: the audio thread may end it at
// any moment.
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/SampleBuffer.h"
#include "platform/audio/VoiceParams.h"

namespace engine {

class WavRecorder;

class Mixer {
public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    VoiceId Play(std::shared_ptr<const SampleBuffer> clip, const VoiceParams& params = {});  // not playing at once if nothing is left from startPosition
    uint64_t playCount() const;  // Play calls so far
    void Stop(VoiceId id);                                   // ends the voice now; a sounding one fades out over 5 ms
    void StopAll();                                          // ends every voice, fading as Stop does
    bool IsPlaying(VoiceId id) const;                        // true from Play, through any delay, until the end or Stop
    double Position(VoiceId id) const;                       // seconds into the clip; 0 once ended
    void SetPosition(VoiceId id, double seconds);            // also while delayed; wraps when looping, ends past the end otherwise
    void SetVolume(VoiceId id, float volume);                // 0..1; ramps like the gains
    void SetGains(VoiceId id, StereoGains gains);            // ramps over the next mix so moving sounds do not click
    void SetLoop(VoiceId id, bool loop);                     // takes effect at the next end of the clip
    void SetMasterVolume(float volume);                      // 0..1 over every voice; ramps like the gains
    size_t VoiceCount() const;                               // voices playing or waiting for their delay

    void Mix(float* out, size_t frames);                     // fills out with that many interleaved stereo frames, advancing every voice
    size_t Advance(double seconds);                          // headless: mixes the frames of this much time, carrying the fraction; returns them
    void SetRecorder(std::shared_ptr<WavRecorder> recorder); // stereo at kMixRate; receives everything Advance mixes; null detaches

private:
    struct Voice;
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void MixVoice(Voice& voice, float* out, size_t frames) const;
    static void Release(Voice& voice);  // starts the fade-out, or ends a voice not heard yet

    mutable std::mutex mutex_;  // guards voices_, nextId_ and masterVolume_ between Mix and the main thread
    std::vector<Voice> voices_;  // in play order, so the sum is the same on every run
    VoiceId nextId_ = 1;
    float masterVolume_ = 1;

    double pendingFrames_ = 0;   // fraction of a frame that Advance has not mixed yet
    std::vector<float> scratch_;
    std::shared_ptr<WavRecorder> recorder_;
};

}  // namespace engine
