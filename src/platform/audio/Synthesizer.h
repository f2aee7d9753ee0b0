#pragma once
// Renders a sound recipe to samples. The same recipe always gives the same samples: noise is
// seeded from the recipe's seed, the layer and the note.
#include "platform/audio/SampleBuffer.h"
#include "platform/audio/SynthRecipe.h"
#include "platform/audio/WavData.h"

namespace engine {

class Synthesizer {
public:
    static WavData RenderWav(const SynthRecipe& recipe);    // mono at kMixRate
    static SampleBuffer Render(const SynthRecipe& recipe);  // ready for the mixer
};

}  // namespace engine
