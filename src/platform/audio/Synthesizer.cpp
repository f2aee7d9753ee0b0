/*
 * Mixes a recipe's layers into one mono track. RenderWav first finds each layer's first frame and
 * the end of the last release, then has RenderLayer produce each layer from its own first frame
 * and adds it to the mix at that offset. Starts and lengths are rounded to frames separately in
 * both functions, so buffer sizes and write positions agree. Render turns the finished track into
 * a SampleBuffer.
 */
#include "platform/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/BiquadFilter.h"
#include "platform/audio/Oscillator.h"

namespace engine {
namespace {

size_t ToFrames(double seconds) { return size_t(std::llround(seconds * kMixRate)); }

uint32_t NoteSeed(uint32_t recipeSeed, size_t layer, size_t note) {
    // The products wrap modulo 2^32, and the odd note factor gives the notes of one layer
    // different seeds.
    return (recipeSeed * 2654435761u) ^ (uint32_t(layer) * 40503u) ^ (uint32_t(note) * 69069u);
}

// One layer from its first note's start: every note through its release, then the filters.
std::vector<float> RenderLayer(const SynthLayer& layer, size_t layerIndex, uint32_t seed, size_t firstFrame) {
    size_t frames = 0;
    size_t heldUntil = 0;  // end of the last note's length, where filter sweeps finish
    for (const SynthNote& n : layer.notes) {
        // firstFrame is the smallest rounded start in the layer, so the unsigned subtraction can't
        // wrap.
        frames = std::max(frames, ToFrames(n.start) - firstFrame + ToFrames(n.length + layer.envelope.release));
        heldUntil = std::max(heldUntil, ToFrames(n.start) - firstFrame + ToFrames(n.length));
    }
    std::vector<float> out(frames, 0.0f);
    for (size_t i = 0; i < layer.notes.size(); ++i) {
        const SynthNote& n = layer.notes[i];
        Oscillator osc(layer.wave, kMixRate, NoteSeed(seed, layerIndex, i));
        const size_t begin = ToFrames(n.start) - firstFrame;
        const size_t count = ToFrames(n.length + layer.envelope.release);
        for (size_t k = 0; k < count; ++k) {
            const double t = double(k) / kMixRate;
            const double level = layer.envelope.Level(t, n.length) * n.gain;
            // During the release t / n.length exceeds 1 and At holds the final pitch, while the
            // vibrato goes on.
            const double hz = n.frequency.At(t / n.length) * (layer.vibrato ? layer.vibrato->Factor(t) : 1.0);
            out[begin + k] += float(osc.Next(hz) * level);
        }
    }
    const auto filter = [&](const std::optional<Sweep>& cutoff, BiquadFilter::Kind kind) {
        if (!cutoff) return;
        BiquadFilter f(kind, kMixRate);
        // At least 1, so that lengths rounding to zero frames don't cause a division by zero.
        const double span = double(std::max<size_t>(heldUntil, 1));
        for (size_t k = 0; k < frames; ++k) {
            f.SetCutoff(cutoff->At(double(k) / span));
            out[k] = f.Process(out[k]);
        }
    };
    filter(layer.highPass, BiquadFilter::Kind::HighPass);
    filter(layer.lowPass, BiquadFilter::Kind::LowPass);
    return out;
}

}  // namespace

WavData Synthesizer::RenderWav(const SynthRecipe& recipe) {
    std::vector<size_t> firstFrames;
    size_t end = 0;
    for (const SynthLayer& layer : recipe.layers) {
        size_t first = SIZE_MAX;
        for (const SynthNote& n : layer.notes) {
            first = std::min(first, ToFrames(n.start));
            end = std::max(end, ToFrames(n.start) + ToFrames(n.length + layer.envelope.release));
        }
        firstFrames.push_back(first);
    }
    // A loop is exactly its length; tails that run past the end wrap to the start so it joins seamlessly.
    const size_t frames = recipe.loopLength ? ToFrames(*recipe.loopLength) : end;
    std::vector<double> mix(frames, 0.0);
    for (size_t i = 0; i < recipe.layers.size() && frames > 0; ++i) {
        const std::vector<float> layer = RenderLayer(recipe.layers[i], i, recipe.seed, firstFrames[i]);
        for (size_t k = 0; k < layer.size(); ++k) {
            // In an 8 s loop of 352800 frames, frame 352900 lands on 100, and a longer tail can
            // wrap repeatedly. Without a loop the mix covers every release, so the remainder
            // changes nothing. The frames > 0 test above keeps the divisor from being zero.
            mix[(firstFrames[i] + k) % frames] += double(layer[k]) * recipe.layers[i].gain;
        }
    }
    WavData out{kMixRate, 1, std::vector<float>(frames)};
    for (size_t k = 0; k < frames; ++k) out.samples[k] = float(mix[k] * recipe.gain);
    return out;
}

SampleBuffer Synthesizer::Render(const SynthRecipe& recipe) { return SampleBuffer::FromWav(RenderWav(recipe)); }

}  // namespace engine
