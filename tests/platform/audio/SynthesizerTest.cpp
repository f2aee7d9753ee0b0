/*
 * Tests the path from a JSON recipe to a WAV: parsing into a SynthRecipe, rendering to samples,
 * and writing renders beside the recipes in a directory. Note names and envelope levels are
 * checked on their own first. The sound tests then work on real content recipes or small inline
 * ones, measuring peaks, sample steps, RMS level and zero crossings. The committed WAVs must match
 * a fresh render, so changing a recipe or the synthesizer means rendering them again. Failures are
 * expected as AudioError, with text that names the file and field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/audio/AudioError.h"
#include "platform/audio/Pitch.h"
#include "platform/audio/RenderRecipes.h"
#include "platform/audio/SampleBuffer.h"
#include "platform/audio/SynthRecipe.h"
#include "platform/audio/Synthesizer.h"
#include "platform/audio/WavFile.h"

namespace engine {
namespace {

const std::filesystem::path kRecipes = std::filesystem::path(PP_CONTENT_DIR) / "audio";

// Directory iteration has no defined order, so the list is sorted to keep test runs and their
// traces repeatable. A missing content directory throws here instead of giving an empty list.
std::vector<std::filesystem::path> RecipeFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(kRecipes)) {
        if (e.path().extension() == ".json") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Largest absolute sample, so negative swings count too; an empty buffer gives 0.
float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (float x : s) peak = std::max(peak, std::abs(x));
    return peak;
}

// The temporary stream closes at the end of the statement, so the text is on disk before the
// caller goes on. An existing file is replaced.
void WriteText(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

TEST(PitchTest, NoteNamesGiveMidiNumbers) {
    // The number is 12 * (octave + 1) plus the semitone above C: A4 is 60 + 9 = 69. The octave
    // belongs to the letter, so Cb4 is one below C4, 59, not 71. C-1 and G9 are the two ends of
    // the range.
    const std::pair<const char*, int> good[] = {{"C4", 60}, {"A4", 69}, {"C#5", 73}, {"Bb3", 58},
                                                {"C-1", 0}, {"G9", 127}, {"Cb4", 59}, {"E2", 40}};
    for (const auto& [name, midi] : good) EXPECT_EQ(Pitch::MidiFromName(name), midi) << name;
    // G#9 and Cb-1 are well formed but would be 128 and -1, outside 0 to 127. The others break the
    // spelling: lower case, no octave, a space, a plus sign or trailing text.
    for (const char* bad : {"", "C", "H4", "c4", "C#", "A4x", "G#9", "Cb-1", "C 4", "C+4"}) {
        EXPECT_EQ(Pitch::MidiFromName(bad), std::nullopt) << bad;
    }
    EXPECT_DOUBLE_EQ(Pitch::Frequency(69), 440.0);
    EXPECT_NEAR(Pitch::Frequency(60), 261.6256, 1e-4);
}

TEST(EnvelopeTest, RisesDecaysHoldsAndReleases) {
    // For a note of 0.5 s the level climbs to 1 at 0.1 s, decays to 0.5 by 0.2 s, holds until 0.5
    // s and reaches 0 at 0.7 s. So 0.15 s is halfway through the decay (0.75) and 0.6 s halfway
    // through the release (0.25).
    const Envelope e{.attack = 0.1, .decay = 0.1, .sustain = 0.5, .release = 0.2};
    const std::pair<double, double> atTime[] = {{-0.01, 0}, {0, 0},     {0.05, 0.5}, {0.1, 1},  {0.15, 0.75},
                                                {0.3, 0.5}, {0.5, 0.5}, {0.6, 0.25}, {0.7, 0},  {1.0, 0}};
    for (const auto& [t, level] : atTime) EXPECT_NEAR(e.Level(t, 0.5), level, 1e-9) << t;
    // After 0.05 s of a 0.1 s attack the level is 0.5. The release takes 0.2 s from there, so at
    // 0.15 s it is half done: 0.25.
    EXPECT_NEAR(e.Level(0.15, 0.05), 0.25, 1e-9) << "a note shorter than its attack releases from where it got to";
}

TEST(SynthesizerTest, EveryContentRecipeRendersCleanlyAndMatchesItsWav) {
    const auto files = RecipeFiles();
    // Without a minimum count, an empty or wrong directory would let the loop below pass without
    // checking anything.
    ASSERT_GE(files.size(), 5u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const WavData render = Synthesizer::RenderWav(SynthRecipe::Load(file));
        const float peak = Peak(render.samples);
        EXPECT_GT(peak, 0.1f) << "silent";
        EXPECT_LT(peak, 1.0f) << "clips";

        auto wavPath = file;
        wavPath.replace_extension(".wav");
        const WavData wav = WavFile::Read(wavPath);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.sampleRate, kMixRate);
        // Sizes are asserted first because the loop indexes both buffers with one counter.
        ASSERT_EQ(wav.samples.size(), render.samples.size()) << "the committed WAV is stale: render the recipes again";
        for (size_t i = 0; i < wav.samples.size(); ++i) {
            // The file need not hold the exact floats, so two steps of 1/32768 are allowed.
            ASSERT_NEAR(wav.samples[i], render.samples[i], 2.0 / 32768) << "the committed WAV is stale, sample " << i;
        }
        // The WAV is already at the mixer rate, so loading it must not add or drop frames.
        EXPECT_EQ(SampleBuffer::Load(wavPath).Frames(), render.Frames());
    }
}

TEST(SynthesizerTest, RenderingIsDeterministic) {
    for (const auto& file : RecipeFiles()) {
        const SynthRecipe recipe = SynthRecipe::Load(file);
        // Two renders are compared bit for bit, so noise layers have to repeat exactly as well.
        // The comparison with the committed WAVs depends on this.
        EXPECT_EQ(Synthesizer::RenderWav(recipe).samples, Synthesizer::RenderWav(recipe).samples) << file;
    }
}

TEST(SynthesizerTest, LoopIsExactlyItsBeatsAndJoinsWithoutAJump) {
    const WavData loop = Synthesizer::RenderWav(SynthRecipe::Load(kRecipes / "music_loop.json"));
    // 16 beats at 128 beats a minute last 7.5 s, which is 330750 frames. A note's tail must not
    // lengthen the loop, or repeats would drift off the beat.
    ASSERT_EQ(loop.Frames(), size_t(std::llround(16 * 60.0 / 128 * kMixRate)));
    float largestStep = 0;
    for (size_t i = 1; i < loop.samples.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(loop.samples[i] - loop.samples[i - 1]));
    }
    // On repeat the first sample follows the last, so that step is held to the largest one found
    // inside the loop.
    EXPECT_LE(std::abs(loop.samples.front() - loop.samples.back()), largestStep);
}

TEST(SynthesizerTest, ToneSweepsEvenlyInPitch) {
    // One second from 100 to 400 Hz: 200 Hz, not 250, at the middle. Zero crossings over a tenth of
    // a second count twice the mean frequency there.
    const WavData wav = Synthesizer::RenderWav(SynthRecipe::Parse(
        R"({"layers": [{"wave": "sine", "frequency": {"from": 100, "to": 400}, "length": 1}]})", "sweep.json"));
    // Counts sign changes between neighbouring samples over 4410 frames. It starts at begin + 1
    // because each step looks back one sample.
    const auto crossings = [&](double from) {
        const auto begin = size_t(from * kMixRate);
        int n = 0;
        for (size_t i = begin + 1; i < begin + kMixRate / 10; ++i) n += (wav.samples[i - 1] < 0) != (wav.samples[i] < 0);
        return n;
    };
    // Pitch follows 100 * 4^t, whose mean over the first tenth is 107.3 Hz, or about 21.5
    // crossings; hence hz / 5. The margin of 1.5 covers crossings at the window's edges yet still
    // rejects a sweep that is even in Hz, which would give about 50 in the middle window instead
    // of 40.
    const std::pair<double, double> meanHz[] = {{0.0, 107.3}, {0.45, 200.4}, {0.9, 373.7}};
    for (const auto& [from, hz] : meanHz) EXPECT_NEAR(crossings(from), hz / 5, 1.5) << from;
}

TEST(SynthesizerTest, VibratoWobblesThePitchEitherSideOfTheNote) {
    // 440 Hz wobbling a semitone twice a second: highest a quarter-wobble in, lowest three quarters in.
    const WavData wav = Synthesizer::RenderWav(SynthRecipe::Parse(
        R"({"layers": [{"wave": "sine", "frequency": 440, "length": 1, "vibrato": {"rate": 2, "depth": 1}}]})",
        "vibrato.json"));
    // A wave crosses zero twice per cycle, so crossings are divided by twice the window's length.
    const auto meanHz = [&](double from, double to) {
        int n = 0;
        for (size_t i = size_t(from * kMixRate) + 1; i < size_t(to * kMixRate); ++i)
            n += (wav.samples[i - 1] < 0) != (wav.samples[i] < 0);
        return n / (2 * (to - from));
    };
    // At two wobbles a second the peak is at 0.125 s and the trough at 0.375 s, the centres of
    // these windows. In 0.05 s one crossing is worth 10 Hz, so the margin of 12 allows one
    // miscount. The whole second covers two full wobbles, which cancel out, and can be held to 4
    // Hz.
    EXPECT_NEAR(meanHz(0.1, 0.15), 440 * std::exp2(1 / 12.0), 12);
    EXPECT_NEAR(meanHz(0.35, 0.4), 440 * std::exp2(-1 / 12.0), 12);
    EXPECT_NEAR(meanHz(0, 1), 440, 4) << "the wobble is centred on the note";
}

TEST(SynthesizerTest, EveryContentLoopGoesOnAcrossItsSeam) {
    // The sound goes on across the seam: no sample step there is larger than the loop's largest,
    // and neither the last nor the first 50 ms drops out below the loop's own level.
    const auto rms = [](const std::vector<float>& s, size_t begin, size_t count) {
        // Summed in double so that a long loop does not lose small squares to float rounding.
        double sum = 0;
        for (size_t i = begin; i < begin + count; ++i) sum += double(s[i]) * s[i];
        return std::sqrt(sum / double(count));
    };
    int loops = 0;
    for (const auto& file : RecipeFiles()) {
        const SynthRecipe recipe = SynthRecipe::Load(file);
        // One-shot recipes have no loop length, and no seam to check.
        if (!recipe.loopLength) continue;
        SCOPED_TRACE(file.filename().string());
        ++loops;
        const std::vector<float> s = Synthesizer::RenderWav(recipe).samples;
        const size_t window = kMixRate / 20;
        // The window is 2205 frames, or 50 ms. A loop longer than four of them keeps the first and
        // last windows apart and a small part of the whole.
        ASSERT_GT(s.size(), 4 * window);
        float largestStep = 0;
        for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
        const double whole = rms(s, 0, s.size());
        EXPECT_GT(rms(s, s.size() - window, window), 0.3 * whole) << "fades out before the seam";
        EXPECT_GT(rms(s, 0, window), 0.3 * whole) << "fades in after the seam";
    }
    // Guards against passing only because every recipe was skipped.
    EXPECT_GE(loops, 1);
}

// One recipe that must be refused, and the start of the message expected for it.
struct BadRecipe {
    const char* json;
    const char* error;  // after "bad.json: "
};

TEST(SynthRecipeTest, BadRecipesNameTheField) {
    // Where a recipe has two faults, the expected text also fixes which is reported first: tempo 0
    // and seed 1.5 win over the empty layer list. In the loop case, 4 beats at 120 a minute end at
    // 2 s, and a note on beat 4 starts exactly there, so it is already too late. 1e309 is beyond
    // the range of a double and is reported as invalid JSON, not as a bad gain.
    const BadRecipe cases[] = {
        {R"({"layers": [{"wave": "sinus", "frequency": 440, "length": 1}]})",
         R"(layers[0].wave: must be one of sine, square, triangle, saw, noise (got "sinus"))"},
        {R"({"layers": [{"wave": "sine", "frequncy": 440, "length": 1}]})", "layers[0].frequncy: unknown field"},
        {R"({"layers": [{"wave": "sine", "length": 1}]})", "layers[0].frequency: is required (or a list of notes)"},
        {R"({"layers": [{"wave": "sine", "frequency": 440}]})", "layers[0].length: is required"},
        {R"({"layers": [{"wave": "sine", "frequency": -5, "length": 1}]})", "layers[0].frequency: must be above 0"},
        {R"({"layers": [{"wave": "sine", "frequency": {"from": 440}, "length": 1}]})", "layers[0].frequency.to: is required"},
        {R"({"layers": [{"wave": "noise", "frequency": 440, "length": 1}]})",
         "layers[0].frequency: is not allowed on a noise layer"},
        {R"({"layers": [{"wave": "sine", "frequency": 440, "length": 1, "envelope": {"sustain": 2}}]})",
         "layers[0].envelope.sustain: must be between 0 and 1 (got 2)"},
        {R"({"layers": [{"wave": "sine", "frequency": 440, "length": "long"}]})",
         R"(layers[0].length: must be a number (got "long"))"},
        {R"({"layers": [{"wave": "saw", "notes": [{"note": "C4", "start": 0, "length": 1}]}]})",
         "layers[0].notes: needs a tempo at the top of the recipe"},
        {R"({"tempo": 120, "layers": [{"wave": "saw", "notes": [{"note": "C4", "start": 0, "length": 1},
                                                               {"note": "H4", "start": 1, "length": 1}]}]})",
         "layers[0].notes[1].note: must be a note name like C4, F#3 or Bb2, or a MIDI number 0..127"},
        {R"({"tempo": 120, "layers": [{"wave": "saw", "notes": [{"note": 128, "start": 0, "length": 1}]}]})",
         "layers[0].notes[0].note: must be a note name"},
        {R"({"tempo": 120, "layers": [{"wave": "saw", "notes": [{"note": 60, "start": 0}]}]})",
         "layers[0].notes[0].length: is required"},
        {R"({"tempo": 120, "loopBeats": 4, "layers": [{"wave": "saw", "notes": [{"note": 60, "start": 4, "length": 1}]}]})",
         "layers[0].notes[0].start: starts at or after the end of the loop (2 s)"},
        {R"({"loopBeats": 4, "layers": [{"wave": "sine", "frequency": 440, "length": 1}]})",
         "loopBeats: needs a tempo at the top of the recipe"},
        {R"({"layers": [{"wave": "noise", "length": 1, "vibrato": {"rate": 5, "depth": 0.5}}]})",
         "layers[0].vibrato: is not allowed on a noise layer"},
        {R"({"layers": [{"wave": "sine", "frequency": 440, "length": 1, "vibrato": {"rate": 0, "depth": 0.5}}]})",
         "layers[0].vibrato.rate: must be above 0 (got 0)"},
        {R"({"layers": [{"wave": "sine", "frequency": 440, "length": 1, "vibrato": {"rate": 5}}]})",
         "layers[0].vibrato.depth: is required"},
        {R"({"tempo": 0, "layers": []})", "tempo: must be above 0 (got 0)"},
        {R"({"layers": []})", "layers: must be a list of at least one layer"},
        {R"({"gain": 1})", "layers: is required"},
        {R"({"seed": 1.5, "layers": []})", "seed: must be a whole number"},
        {R"([1, 2])", "(top): must be the recipe as a JSON object"},
        {R"({"layers": [)", "not valid JSON"},
        {R"({"gain": 1e309, "layers": []})", "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            SynthRecipe::Parse(c.json, "bad.json");
            // Reached only if the bad recipe was accepted. An exception of another type is not
            // caught below, and the test framework fails the test for it.
            ADD_FAILURE() << "no error";
        } catch (const AudioError& e) {
            // With position 0, rfind can match only at the very start, so this is a prefix test;
            // the message may go on, for instance with the value it got.
            EXPECT_EQ(std::string(e.what()).rfind(std::string("bad.json: ") + c.error, 0), 0u) << e.what();
        }
    }
}

TEST(RenderRecipesTest, WritesAWavBesideEveryRecipe) {
    testsupport::TempDir dir;
    // Copies go to a temporary directory, so rendering does not touch the content files. The text
    // file added next must be ignored.
    for (const char* name : {"pop.json", "button_click.json"}) std::filesystem::copy_file(kRecipes / name, dir.path() / name);
    WriteText(dir.path() / "notes.txt", "not a recipe");

    const auto written = RenderRecipes(dir.path());
    // The result is in path order, not the order of copying: button_click comes before pop.
    ASSERT_EQ(written, (std::vector<std::filesystem::path>{dir.path() / "button_click.wav", dir.path() / "pop.wav"}));
    for (const auto& wav : written) EXPECT_GT(SampleBuffer::Load(wav).Frames(), 0u) << wav;
}

TEST(RenderRecipesTest, BadRecipesAreAllReportedAndNothingIsWritten) {
    testsupport::TempDir dir;
    std::filesystem::copy_file(kRecipes / "pop.json", dir.path() / "pop.json");
    // This recipe fails while being parsed. The next one parses, but its full-scale sine at gain 3
    // peaks at 3, which shows only once it is rendered.
    WriteText(dir.path() / "broken.json", R"({"layers": [{"wave": "sine", "length": 1}]})");
    WriteText(dir.path() / "loud.json", R"({"gain": 3, "layers": [{"wave": "sine", "frequency": 440, "length": 0.1}]})");
    // Deliberately not a WAV, so any rewrite of this file would be noticed at the end.
    WriteText(dir.path() / "pop.wav", "the old render");

    try {
        RenderRecipes(dir.path());
        ADD_FAILURE() << "no error";
    } catch (const AudioError& e) {
        const std::string message = e.what();
        // The good recipe counts towards the three, and both failures must be in one message: the
        // run may not stop at the first.
        EXPECT_NE(message.find("2 of 3 recipes failed"), std::string::npos) << message;
        EXPECT_NE(message.find((dir.path() / "broken.json").string() + ": layers[0].frequency: is required"), std::string::npos)
            << message;
        EXPECT_NE(message.find((dir.path() / "loud.json").string() + ": peaks at 3"), std::string::npos) << message;
    }
    std::ifstream old(dir.path() / "pop.wav");
    // pop.json is valid by itself, yet its output must stay untouched because other recipes
    // failed. Writing has to wait until all have rendered.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "the old render");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "broken.wav"));
}

}  // namespace
}  // namespace engine
