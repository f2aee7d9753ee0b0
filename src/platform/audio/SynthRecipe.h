#pragma once
// A synthesised sound as a designer writes it in content/audio/NAME.json (comments allowed):
//
//   {
//     "gain": 0.8,             // over the whole sound; default 1
//     "seed": 7,               // noise seed; default 1
//     "tempo": 120,            // beats per minute; needed by "notes" and "loopBeats"
//     "loopBeats": 16,         // a loop exactly this long; sound past the end wraps to the start
//     "layers": [
//       { "wave": "sine",      // sine, square, triangle, saw, noise
//         "frequency": 440,    // Hz, a note name ("A4"), or a sweep {"from": 880, "to": "A3"}
//         "start": 0, "length": 0.2,   // seconds; the release follows the length
//         "envelope": {"attack": 0.005, "decay": 0, "sustain": 1, "release": 0.05},  // seconds, level 0..1
//         "gain": 1,
//         "lowPass": 2000, "highPass": {"from": 100, "to": 800},     // optional cutoffs in Hz, sweeps allowed
//         "vibrato": {"rate": 5.5, "depth": 0.3} },   // optional pitch wobble: Hz, semitones either way
//       { "wave": "triangle",  // a sequence instead of one tone: starts and lengths in beats
//         "notes": [{"note": "C4", "start": 0, "length": 1}, {"note": 64, "start": 1, "length": 0.5, "gain": 0.7}] }
//     ]
//   }
//
// Noise layers take no frequency, no note and no vibrato. Unknown fields are errors, so typos are caught.
// Errors are AudioError "FILE: FIELD: problem", the field written as a path like layers[1].notes[3].note.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Oscillator.h"

namespace engine {

/// A value gliding geometrically (evenly in pitch) from `from` to `to`; equal ends are a constant.
struct Sweep {
    double from = 0;
    double to = 0;
    double At(double t) const;  // t 0..1 through the glide, clamped
};

struct Envelope {
    double attack = 0.005;  ///< seconds from silence to full level
    double decay = 0;       ///< seconds from full level to the sustain level
    double sustain = 1;     ///< level 0..1 held until the note's length has passed
    double release = 0.05;  ///< seconds from the level at the note's end to silence
    double Level(double t, double length) const;  // level t seconds after the start of a note this long
};

/// A sine wobble of pitch, restarting with every note.
struct Vibrato {
    double rate = 0;   ///< wobbles per second
    double depth = 0;  ///< semitones above and below the note
    double Factor(double t) const;  // frequency multiplier t seconds into a note
};

struct SynthNote {
    double start = 0;   ///< seconds from the start of the sound
    double length = 0;  ///< seconds until the release begins
    Sweep frequency;    ///< Hz, gliding over the note's length
    double gain = 1;
};

struct SynthLayer {
    Waveform wave = Waveform::Sine;
    Envelope envelope;
    double gain = 1;
    std::optional<Sweep> lowPass;   ///< cutoff in Hz, gliding from the first note's start to the last note's end
    std::optional<Sweep> highPass;  ///< same
    std::optional<Vibrato> vibrato;
    std::vector<SynthNote> notes;   ///< a one-tone layer holds a single note
};

struct SynthRecipe {
    std::string name;                 ///< the file it came from, for messages
    double gain = 1;
    uint32_t seed = 1;
    std::optional<double> loopLength;  ///< seconds; set for loops
    std::vector<SynthLayer> layers;

    static SynthRecipe Load(const std::filesystem::path& path);                // reads and parses a file
    static SynthRecipe Parse(std::string_view json, const std::string& name);  // name is used in errors
};

}  // namespace engine
