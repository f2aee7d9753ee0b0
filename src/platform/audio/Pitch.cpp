/*
 * Parses a letter, an optional # or b and a signed octave into a MIDI number, and turns MIDI
 * numbers into Hz. Lower-case letters are rejected.
 */
#include "platform/audio/Pitch.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<int> Pitch::MidiFromName(std::string_view name) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kSemitones[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    int octave = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + at, end, octave);
    // The whole rest must be a number: "C#" and "C4x" both fail.
    if (error != std::errc() || stop != end || at == name.size()) return std::nullopt;
    // Octaves start at C: "C4" gives 5 * 12 + 0 = 60, and "Cb4" gives 59.
    const int midi = (octave + 1) * 12 + semitone;
    if (midi < 0 || midi > 127) return std::nullopt;
    return midi;
}

double Pitch::Frequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

}  // namespace engine
