#pragma once
// Note names and MIDI numbers to frequencies, equal temperament with A4 = 440 Hz.
#include <optional>
#include <string_view>

namespace engine {

class Pitch {
public:
    static std::optional<int> MidiFromName(std::string_view name);  // "C4" = 60, "A4" = 69, "F#3", "Bb2", "C-1" = 0; nullopt if not a note 0..127
    static double Frequency(int midiNote);                          // Hz
};

}  // namespace engine
