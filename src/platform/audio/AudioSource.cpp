/*
 * Starts a clip and any number of one-shots as mixer voices and follows them by arithmetic on
 * unscaled time, without asking the mixer when they end. Begin records when position 0 fell in
 * anchor_, so the play position is now minus anchor_; ClipPlaying, Position and SetTime all rest
 * on that. Field changes wait for Refresh, which drops what has ended and then passes loop, volume
 * and gains to the remaining voices. Module() has to run before Gains() or any mixer call, since
 * they read the module_ pointer it fills in.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/audio/AudioModule.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

// Frame times are sums of binary fractions: a 0.5 s clip started at frame F must end on frame F + 30.
constexpr double kTimeTolerance = 1e-6;

double Now() { return Time::unscaledTime; }

}  // namespace

void AudioSource::Play() { Begin(0); }

void AudioSource::PlayDelayed(float seconds) { Begin(std::max(0.0f, seconds)); }

void AudioSource::Begin(double delay) {
    if (!StartAllowed("Play")) return;
    // Fetched before anything else because Gains() below reads the listener through module_.
    AudioModule& module = Module();
    // The old voice ends before the clip is checked, so Play without a clip still silences the one
    // that was playing. One-shots go on.
    if (voice_ != kNoVoice) module.mixer().Stop(voice_);
    Forget();
    // The stored start position serves one Play: it is cleared here even when the checks below
    // leave nothing to play.
    const double start = std::exchange(nextStart_, 0.0);
    if (!clip) {
        Log::Warning(DebugName() + ": Play without a clip");
        return;
    }
    const double length = clip->length();
    double position = start;
    // A looping clip accepts a start beyond its end: 2.5 s into a 2 s clip begins at 0.5 s.
    if (loop && length > 0) position = std::fmod(position, length);
    if (length <= 0 || (!loop && position + kTimeTolerance >= length)) return;  // nothing left to play

    playing_ = clip;
    loopApplied_ = loop;
    startsAt_ = Now() + delay;
    // With now = 10, a delay of 1 and position 0.5, the clip is heard from 11 and anchor_ is 10.5,
    // so at time 11 the position comes out as 0.5.
    anchor_ = startsAt_ - position;
    voice_ = module.mixer().Play(clip->buffer(), {.volume = EffectiveVolume(1),
                                                  .loop = loop,
                                                  .startPosition = position,
                                                  .startDelay = delay,
                                                  .gains = Gains()});
    module.Track(*this);
}

// Each one-shot gets a voice and an end time of its own and leaves the clip's voice and nextStart_
// alone, so several may overlap.
void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!StartAllowed("PlayOneShot")) return;
    if (!oneShot) {
        Log::Warning(DebugName() + ": PlayOneShot without a clip");
        return;
    }
    AudioModule& module = Module();
    OneShot shot;
    shot.volumeScale = std::max(0.0f, volumeScale);
    shot.endsAt = Now() + oneShot->length();
    shot.voice = module.mixer().Play(oneShot->buffer(), {.volume = EffectiveVolume(shot.volumeScale), .gains = Gains()});
    oneShots_.push_back(shot);
    module.Track(*this);
}

void AudioSource::Stop() {
    // Cleared even if the source never played, so the next Play starts at 0 unless SetTime is
    // called in between.
    nextStart_ = 0;
    if (!module_) return;  // never played
    Mixer& mixer = module_->mixer();
    if (voice_ != kNoVoice) mixer.Stop(voice_);
    for (const OneShot& shot : oneShots_) mixer.Stop(shot.voice);
    Forget();
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const double now = Now();
    return ClipPlaying(now) ||
           std::any_of(oneShots_.begin(), oneShots_.end(),
                       [now](const OneShot& shot) { return now + kTimeTolerance < shot.endsAt; });
}

double AudioSource::time() const {
    const double now = Now();
    return ClipPlaying(now) ? Position(now) : nextStart_;
}

void AudioSource::SetTime(double seconds) {
    seconds = std::max(0.0, seconds);
    const double now = Now();
    if (!ClipPlaying(now)) {
        nextStart_ = seconds;
        return;
    }
    // loop may have changed since the last Refresh; it is applied first so that the choice below
    // between wrapping and ending follows the current field.
    ApplyLoop(now);
    const double length = playing_->length();
    if (loopApplied_) {
        seconds = std::fmod(seconds, length);
    } else if (seconds + kTimeTolerance >= length) {
        module_->mixer().Stop(voice_);
        Forget();
        return;
    }
    // During a delay the new position counts from startsAt_, not from now: with startsAt_ = 11 and
    // 2 s requested, anchor_ is 9 and the wait is kept.
    anchor_ = std::max(now, startsAt_) - seconds;
    module_->mixer().SetPosition(voice_, seconds);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::StartAllowed(const char* operation) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(DebugName() + ": " + operation + " on a source that is switched off is ignored");
    return false;
}

AudioModule& AudioSource::Module() {
    if (!module_) {
        module_ = Runtime::Current().FindModule<AudioModule>();
        if (!module_) throw std::logic_error(DebugName() + ": the runtime has no AudioModule to play through");
    }
    return *module_;
}

// A looping clip has no end in time. During a delay now - anchor_ is still below the start
// position, so a waiting clip counts as playing.
bool AudioSource::ClipPlaying(double now) const {
    return playing_ && (loopApplied_ || now - anchor_ + kTimeTolerance < playing_->length());
}

double AudioSource::Position(double now) const {
    if (now + kTimeTolerance < startsAt_) return startsAt_ - anchor_;
    double position = now - anchor_;
    if (loopApplied_) {
        const double length = playing_->length();
        // Takes off the completed passes: 5 s after anchor_ in a 2 s clip, floor(2.5) = 2 passes
        // leave 1 s. The tolerance may round up to a pass that is just due, and the max below
        // turns the tiny negative result into 0.
        position -= std::floor((position + kTimeTolerance) / length) * length;
    }
    return std::max(0.0, position);
}

void AudioSource::ApplyLoop(double now) {
    if (!playing_ || loop == loopApplied_) return;
    // Moves anchor_ to the start of the current pass. In a 2 s clip 5 s after anchor_, the old
    // value would end the clip at once; the new one leaves it 1 s. Before startsAt_ no pass has
    // begun and anchor_ must keep the delay.
    if (loopApplied_ && now + kTimeTolerance >= startsAt_) anchor_ = now - Position(now);  // this pass is the last
    loopApplied_ = loop;
    module_->mixer().SetLoop(voice_, loop);
}

// Clears only the source's own record. A caller that wants silence has to stop the voice first,
// while voice_ still names it.
void AudioSource::Forget() {
    playing_.reset();
    voice_ = kNoVoice;
}

bool AudioSource::Refresh() {
    const double now = Now();
    // At its end the clip is forgotten, not stopped: the mixer plays out what it has not mixed yet.
    if (playing_ && !ClipPlaying(now)) Forget();
    std::erase_if(oneShots_, [now](const OneShot& shot) { return now + kTimeTolerance >= shot.endsAt; });
    if (!playing_ && oneShots_.empty()) return false;

    ApplyLoop(now);
    // module_ is set here: a clip or one-shot is recorded only after Module() has succeeded.
    Mixer& mixer = module_->mixer();
    const StereoGains gains = Gains();
    if (playing_) {
        mixer.SetVolume(voice_, EffectiveVolume(1));
        mixer.SetGains(voice_, gains);
    }
    for (const OneShot& shot : oneShots_) {
        mixer.SetVolume(shot.voice, EffectiveVolume(shot.volumeScale));
        mixer.SetGains(shot.voice, gains);
    }
    return true;
}

float AudioSource::EffectiveVolume(float scale) const {
    // scale has no upper limit here: volume 0.5 with scale 3 gives 1.5, which the mixer clamps to
    // 1.
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * scale;
}

StereoGains AudioSource::Gains() const {
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (blend == 0) return {};
    const Vec2 offset = sceneObject().position().xy() - module_->listener();
    float fade = 0;
    float pan = 0;
    // A maxDistance of 0 or less skips the division and leaves fade at 0, so a fully positional
    // source is silent.
    if (maxDistance > 0) {
        fade = std::clamp(1.0f - offset.Length() / maxDistance, 0.0f, 1.0f);
        pan = std::clamp(offset.x / maxDistance, -1.0f, 1.0f);
    }
    const StereoGains heard = StereoGains::Pan(pan);
    // Blends from 1 (flat) to the positional gain: a faded channel gain of 0.2 at blend 0.5 gives
    // 1 + (0.2 - 1) * 0.5 = 0.6.
    return {1 + (heard.left * fade - 1) * blend, 1 + (heard.right * fade - 1) * blend};
}

}  // namespace engine
