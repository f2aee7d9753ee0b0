/*
 * Sums voices into interleaved stereo blocks. Play adds a voice, the setters change its targets,
 * and MixVoice ramps towards those targets over a block while moving the cursor. Stop only starts
 * a fade on a voice already heard; from then on Find no longer returns it, and Mix removes it once
 * the fade has run out. Public calls that touch the voices take mutex_ themselves, while Find,
 * Release and MixVoice expect it to be held. Advance drives Mix from elapsed time instead of an
 * audio device.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/audio/WavRecorder.h"

namespace engine {
namespace {

// Rounds to the nearest frame; negative times count as 0.
size_t SecondsToFrames(double seconds) { return size_t(std::llround(std::max(0.0, seconds) * kMixRate)); }

// A stopped voice that is sounding fades out over this many frames (5 ms): cutting a waveform
// mid-swing clicks.
constexpr size_t kReleaseFrames = kMixRate / 200;

}  // namespace

struct Mixer::Voice {
    VoiceId id = kNoVoice;
    std::shared_ptr<const SampleBuffer> clip;
    size_t cursor = 0;  // next frame of the clip to play
    size_t delay = 0;   // frames of silence left before the clip starts
    bool loop = false;
    float volume = 1;
    StereoGains gains;
    StereoGains applied;  // gains of the last mixed frame; ramps toward volume × gains × master
    bool sounded = false;   // some of the clip has been mixed
    size_t release = 0;     // frames of fade-out left once stopped; 0 while playing
    bool ended = false;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

uint64_t Mixer::playCount() const {
    std::lock_guard lock(mutex_);
    // Ids start at 1 and every Play takes one, even when it has nothing to play, so after three
    // calls nextId_ is 4 and the count is 3.
    return nextId_ - 1;
}

VoiceId Mixer::Play(std::shared_ptr<const SampleBuffer> clip, const VoiceParams& params) {
    assert(clip);
    std::lock_guard lock(mutex_);
    const VoiceId id = nextId_++;
    const size_t frames = clip->Frames();
    size_t cursor = SecondsToFrames(params.startPosition);
    // The id returned here belongs to no voice, so later calls with it find nothing and do
    // nothing. Empty clips never enter voices_, which keeps the modulo by the clip length here and
    // in SetPosition valid.
    if (frames == 0 || (!params.loop && cursor >= frames)) return id;  // nothing to play: ended at once
    if (params.loop) cursor %= frames;

    Voice v;
    v.id = id;
    v.clip = std::move(clip);
    v.cursor = cursor;
    v.delay = SecondsToFrames(params.startDelay);
    v.loop = params.loop;
    v.volume = std::clamp(params.volume, 0.0f, 1.0f);
    v.gains = {std::clamp(params.gains.left, 0.0f, 1.0f), std::clamp(params.gains.right, 0.0f, 1.0f)};
    // Starts at the full target, so the clip's attack is heard at its own level instead of ramping
    // up from silence.
    v.applied = {v.volume * v.gains.left * masterVolume_, v.volume * v.gains.right * masterVolume_};
    voices_.push_back(std::move(v));
    return id;
}

void Mixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) Release(*v);
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

void Mixer::StopAll() {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) Release(v);
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

void Mixer::Release(Voice& v) {
    // A second stop must not restart a fade that is already running.
    if (v.release > 0) return;
    if (!v.sounded || v.delay > 0) {
        v.ended = true;  // nothing heard yet, so nothing to fade
        return;
    }
    v.release = kReleaseFrames;
}

bool Mixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return Find(id) != nullptr;
}

double Mixer::Position(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v ? double(v->cursor) / kMixRate : 0.0;
}

void Mixer::SetPosition(VoiceId id, double seconds) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v) return;
    const size_t frames = v->clip->Frames();
    const size_t cursor = SecondsToFrames(seconds);
    if (v->loop) {
        // Only the cursor moves; a remaining delay still runs out before the clip is heard from
        // the new position.
        v->cursor = cursor % frames;
    } else if (cursor < frames) {
        v->cursor = cursor;
    } else {
        std::erase_if(voices_, [id](const Voice& voice) { return voice.id == id; });
    }
}

void Mixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::SetGains(VoiceId id, StereoGains gains) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->gains = {std::clamp(gains.left, 0.0f, 1.0f), std::clamp(gains.right, 0.0f, 1.0f)};
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->loop = loop;
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

size_t Mixer::VoiceCount() const {
    std::lock_guard lock(mutex_);
    // Voices that are fading out after a stop are still mixed but not counted.
    return size_t(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.release == 0; }));
}

void Mixer::Mix(float* out, size_t frames) {
    std::fill(out, out + frames * kMixChannels, 0.0f);
    {
        std::lock_guard lock(mutex_);
        for (Voice& v : voices_) MixVoice(v, out, frames);
        std::erase_if(voices_, [](const Voice& v) { return v.ended; });
    }
    // Clamped after all voices are summed, so loud voices can cancel each other before the limit
    // applies. The lock is no longer needed, as only the caller's buffer is touched.
    for (size_t i = 0; i < frames * kMixChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::MixVoice(Voice& v, float* out, size_t frames) const {
    // f is the frame of the block at which the clip is heard: with a delay of 100 and a block of
    // 256, the first 100 frames are left alone and 156 are mixed. A block that falls wholly within
    // the delay returns before sounded is set.
    size_t f = std::min(v.delay, frames);
    v.delay -= f;
    const size_t audible = frames - f;
    if (audible == 0) return;

    const bool releasing = v.release > 0;
    const size_t span = releasing ? std::min(audible, v.release) : audible;
    const size_t last = f + span;
    // The fade stays linear across blocks: with 200 frames left and a block of 50, the gain drops
    // to 150/200 of its value, and the next block takes it to 100/150 of that, half the original.
    const StereoGains target = releasing
        ? StereoGains{v.applied.left * float(v.release - span) / float(v.release),
                      v.applied.right * float(v.release - span) / float(v.release)}
        : StereoGains{v.volume * v.gains.left * masterVolume_, v.volume * v.gains.right * masterVolume_};
    const float stepLeft = (target.left - v.applied.left) / float(span);
    const float stepRight = (target.right - v.applied.right) / float(span);
    float left = v.applied.left;
    float right = v.applied.right;
    const bool ramping = stepLeft != 0 || stepRight != 0;

    const size_t length = v.clip->Frames();
    const float* samples = v.clip->Samples().data();
    while (f < last) {
        // Between blocks the cursor of a live voice is below the length, so this is reached only
        // when the clip runs out within the block.
        if (v.cursor >= length) {
            if (!v.loop) break;
            v.cursor = 0;
        }
        // Mixes in runs that stop at the clip's end: from cursor 90 in a looping clip of 100
        // frames, 30 frames become a run of 10 and a run of 20.
        const size_t run = std::min(last - f, length - v.cursor);
        const float* in = samples + v.cursor * kMixChannels;
        float* o = out + f * kMixChannels;
        for (size_t k = 0; k < run; ++k) {
            if (ramping) {
                left += stepLeft;
                right += stepRight;
            }
            o[2 * k] += in[2 * k] * left;
            o[2 * k + 1] += in[2 * k + 1] * right;
        }
        v.cursor += run;
        f += run;
    }
    // Stores the exact target rather than the accumulated left and right, so rounding does not
    // build up and an unchanged gain needs no ramp in the next block.
    v.applied = target;
    v.sounded = true;
    if (releasing) {
        v.release -= span;
        if (v.release == 0) v.ended = true;
    }
    // A clip that ends exactly with the block is wrapped or ended now, not in the next call, so
    // IsPlaying and Position are right in between.
    if (v.cursor >= length) {
        if (v.loop) {
            v.cursor = 0;
        } else {
            v.ended = true;
        }
    }
}

size_t Mixer::Advance(double seconds) {
    // A 1/60 s frame is not exact in binary; the tolerance keeps a frame that is due from slipping
    // to the next call, so 60 frames of 1/60 s mix exactly one second.
    pendingFrames_ += std::max(0.0, seconds) * kMixRate;
    // The fraction is carried over: three calls worth 10.4 frames each mix 10, 10 and 11 frames
    // and leave 0.2.
    const auto frames = size_t(std::floor(pendingFrames_ + 1e-6));
    pendingFrames_ -= double(frames);
    scratch_.resize(frames * kMixChannels);
    Mix(scratch_.data(), frames);
    if (recorder_) recorder_->Append(scratch_.data(), frames);
    return frames;
}

// recorder_ is not covered by mutex_, so it has to be set on the thread that calls Advance.
void Mixer::SetRecorder(std::shared_ptr<WavRecorder> recorder) { recorder_ = std::move(recorder); }

// A fading voice counts as gone, so IsPlaying is false and the setters cannot disturb its fade.
// The pointer holds only while mutex_ is held and voices_ is unchanged.
Mixer::Voice* Mixer::Find(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id && v.release == 0; });
    return it == voices_.end() ? nullptr : &*it;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id && v.release == 0; });
    return it == voices_.end() ? nullptr : &*it;
}

}  // namespace engine
