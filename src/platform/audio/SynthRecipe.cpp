/*
 * Turns a recipe's JSON into a SynthRecipe and evaluates the curves that rendering asks for. Load
 * reads the text and hands it to Parse, which builds the JSON tree and lets a RecipeReader walk it
 * once. The reader takes the tempo and loop length before the layers, because beats become seconds
 * and starts are checked against the loop while each layer is read. The first problem found throws
 * an AudioError, so a caller gets a complete recipe or none. Sweep, Vibrato and Envelope are plain
 * functions of time without state.
 */
#include "platform/audio/SynthRecipe.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/audio/AudioError.h"
#include "platform/audio/Pitch.h"
#include "platform/audio/SampleBuffer.h"
#include "platform/core/RegularFile.h"

namespace engine {
namespace {

using Json = nlohmann::json;
// As a maximum it lets Number accept large values and choose the "above" or "at least" wording.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

std::string Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string Index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

std::string Show(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Walks one recipe's JSON; every failure names the recipe and the field.
class RecipeReader {
public:
    explicit RecipeReader(const std::string& name) : name_(name) {}

    SynthRecipe Read(const Json& root) {
        SynthRecipe recipe;
        recipe.name = name_;
        Object(root, "", "the recipe");
        Only(root, "", {"gain", "seed", "tempo", "loopBeats", "layers"});
        recipe.gain = Number(root, "", "gain", 1, 0, kNoLimit);
        recipe.seed = Seed(root);
        // The key is tested first, so the fallback of 0 is never used and tempo_ stays empty when
        // there is no tempo. Zero is refused because beat lengths are divided by it.
        if (root.contains("tempo")) tempo_ = Number(root, "", "tempo", 0, 0, kNoLimit, true);
        if (root.contains("loopBeats")) {
            if (!tempo_) Fail("loopBeats", "needs a tempo at the top of the recipe");
            // 16 beats at 120 per minute make 16 * 60 / 120 = 8 s.
            recipe.loopLength = Number(root, "", "loopBeats", 0, 0, kNoLimit, true) * 60.0 / *tempo_;
            loopLength_ = recipe.loopLength;
        }
        const Json* layers = Find(root, "layers");
        if (!layers) Fail("layers", "is required");
        if (!layers->is_array() || layers->empty()) Fail("layers", "must be a list of at least one layer");
        for (size_t i = 0; i < layers->size(); ++i) recipe.layers.push_back(Layer((*layers)[i], Index("layers", i)));
        return recipe;
    }

private:
    SynthLayer Layer(const Json& j, const std::string& path) const {
        Object(j, path, "a layer");
        Only(j, path, {"wave", "frequency", "start", "length", "envelope", "gain", "lowPass", "highPass", "vibrato", "notes"});
        SynthLayer layer;
        layer.wave = Wave(j, path);
        layer.gain = Number(j, path, "gain", 1, 0, kNoLimit);
        if (const Json* e = Find(j, "envelope")) layer.envelope = EnvelopeOf(*e, Join(path, "envelope"));
        if (const Json* c = Find(j, "lowPass")) layer.lowPass = SweepOf(*c, Join(path, "lowPass"));
        if (const Json* c = Find(j, "highPass")) layer.highPass = SweepOf(*c, Join(path, "highPass"));
        const bool noise = layer.wave == Waveform::Noise;
        if (const Json* v = Find(j, "vibrato")) {
            if (noise) Fail(Join(path, "vibrato"), "is not allowed on a noise layer");
            layer.vibrato = VibratoOf(*v, Join(path, "vibrato"));
        }

        // With notes, timing and pitch come from the list, so the layer returns before the
        // single-tone fields are read.
        if (const Json* notes = Find(j, "notes")) {
            for (const char* key : {"frequency", "start", "length"}) {
                if (j.contains(key)) Fail(Join(path, key), "is not allowed beside notes (each note has its own)");
            }
            const std::string notesPath = Join(path, "notes");
            if (!tempo_) Fail(notesPath, "needs a tempo at the top of the recipe");
            if (!notes->is_array() || notes->empty()) Fail(notesPath, "must be a list of at least one note");
            for (size_t i = 0; i < notes->size(); ++i) layer.notes.push_back(Note((*notes)[i], Index(notesPath, i), noise));
            return layer;
        }

        // Without notes the layer becomes one note timed in seconds, so it needs no tempo. The
        // note's gain stays 1 because the recipe's value is already in layer.gain.
        SynthNote tone;
        tone.start = Number(j, path, "start", 0, 0, kNoLimit);
        tone.length = Number(j, path, "length", std::nullopt, 0, kNoLimit, true);
        CheckInsideLoop(tone.start, Join(path, "start"));
        if (noise) {
            if (j.contains("frequency")) Fail(Join(path, "frequency"), "is not allowed on a noise layer");
        } else {
            const Json* f = Find(j, "frequency");
            if (!f) Fail(Join(path, "frequency"), "is required (or a list of notes)");
            tone.frequency = SweepOf(*f, Join(path, "frequency"));
        }
        layer.notes.push_back(tone);
        return layer;
    }

    SynthNote Note(const Json& j, const std::string& path, bool noise) const {
        Object(j, path, "a note");
        Only(j, path, {"note", "start", "length", "gain"});
        // Layer has already refused notes without a tempo, so tempo_ holds a value here. At 120
        // beats per minute a beat is 0.5 s, so start 1 and length 0.5 become 0.5 s and 0.25 s.
        const double beat = 60.0 / *tempo_;
        SynthNote note;
        note.start = Number(j, path, "start", std::nullopt, 0, kNoLimit) * beat;
        note.length = Number(j, path, "length", std::nullopt, 0, kNoLimit, true) * beat;
        note.gain = Number(j, path, "gain", 1, 0, kNoLimit);
        CheckInsideLoop(note.start, Join(path, "start"));
        const Json* pitch = Find(j, "note");
        if (noise) {
            if (pitch) Fail(Join(path, "note"), "is not allowed on a noise layer");
            return note;
        }
        if (!pitch) Fail(Join(path, "note"), "is required");
        const double hz = Pitch::Frequency(Midi(*pitch, Join(path, "note")));
        note.frequency = {hz, hz};
        return note;
    }

    int Midi(const Json& v, const std::string& field) const {
        // The range is checked at 64 bits before narrowing to int, so a huge number can't wrap
        // into 0..127. A number written as 60.0 is not an integer to the JSON library and ends in
        // the error.
        if (v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() <= 127) return v.get<int>();
        if (v.is_string()) {
            if (auto midi = Pitch::MidiFromName(v.get<std::string>())) return *midi;
        }
        Fail(field, "must be a note name like C4, F#3 or Bb2, or a MIDI number 0..127");
    }

    Envelope EnvelopeOf(const Json& j, const std::string& path) const {
        Object(j, path, "an envelope");
        Only(j, path, {"attack", "decay", "sustain", "release"});
        Envelope e;
        // A field left out keeps the default of the Envelope struct, so {"attack": 0.1} still gets
        // a release of 0.05 s.
        e.attack = Number(j, path, "attack", e.attack, 0, kNoLimit);
        e.decay = Number(j, path, "decay", e.decay, 0, kNoLimit);
        e.sustain = Number(j, path, "sustain", e.sustain, 0, 1);
        e.release = Number(j, path, "release", e.release, 0, kNoLimit);
        return e;
    }

    Vibrato VibratoOf(const Json& j, const std::string& path) const {
        Object(j, path, "a vibrato");
        Only(j, path, {"rate", "depth"});
        return {Number(j, path, "rate", std::nullopt, 0, kNoLimit, true), Number(j, path, "depth", std::nullopt, 0, 12)};
    }

    Sweep SweepOf(const Json& v, const std::string& field) const {
        if (v.is_object()) {
            Only(v, field, {"from", "to"});
            for (const char* key : {"from", "to"}) {
                // Both ends are checked before the lookups below, since operator[] on a const JSON
                // object must not be given a missing key.
                if (!v.contains(key)) Fail(Join(field, key), "is required");
            }
            return {Hz(v["from"], Join(field, "from")), Hz(v["to"], Join(field, "to"))};
        }
        const double hz = Hz(v, field);
        return {hz, hz};
    }

    double Hz(const Json& v, const std::string& field) const {
        constexpr double nyquist = kMixRate / 2.0;
        if (v.is_number()) {
            const double hz = v.get<double>();
            // Both limits are excluded: half the mixer rate is 22050 Hz, so 22049 passes and 22050
            // fails.
            if (hz <= 0 || hz >= nyquist) Fail(field, "must be above 0 and below " + Show(nyquist) + " Hz");
            return hz;
        }
        if (v.is_string()) {
            if (auto midi = Pitch::MidiFromName(v.get<std::string>())) return Pitch::Frequency(*midi);
        }
        Fail(field, "must be a frequency in Hz, a note name like A4, or {\"from\": ..., \"to\": ...}");
    }

    Waveform Wave(const Json& j, const std::string& path) const {
        static constexpr std::pair<const char*, Waveform> kWaves[] = {{"sine", Waveform::Sine},
                                                                      {"square", Waveform::Square},
                                                                      {"triangle", Waveform::Triangle},
                                                                      {"saw", Waveform::Saw},
                                                                      {"noise", Waveform::Noise}};
        const std::string field = Join(path, "wave");
        const Json* w = Find(j, "wave");
        if (!w) Fail(field, "is required");
        if (w->is_string()) {
            for (const auto& [name, wave] : kWaves) {
                if (*w == name) return wave;
            }
        }
        Fail(field, "must be one of sine, square, triangle, saw, noise (got " + w->dump() + ")");
    }

    uint32_t Seed(const Json& root) const {
        const Json* s = Find(root, "seed");
        if (!s) return 1;
        // Number would let fractions through, so the seed has its own check. An unsigned value too
        // big for int64_t turns negative in the comparison and is refused as well.
        if (!s->is_number_integer() || s->get<int64_t>() < 0 || s->get<int64_t>() > int64_t(UINT32_MAX)) {
            Fail("seed", "must be a whole number 0.." + std::to_string(UINT32_MAX));
        }
        return s->get<uint32_t>();
    }

    // A number field of an object: nullopt fallback means required; aboveMin excludes the minimum.
    double Number(const Json& parent, const std::string& path, const char* key, std::optional<double> fallback,
                  double min, double max, bool aboveMin = false) const {
        const std::string field = Join(path, key);
        const Json* v = Find(parent, key);
        if (!v) {
            if (!fallback) Fail(field, "is required");
            return *fallback;
        }
        if (!v->is_number()) Fail(field, "must be a number (got " + v->dump() + ")");
        const double x = v->get<double>();
        // With min 0, a length of 0 fails because aboveMin is set, while a start of 0 passes.
        const bool low = aboveMin ? x <= min : x < min;
        if (low || x > max) {
            const std::string range = max == kNoLimit ? (aboveMin ? "above " : "at least ") + Show(min)
                                                      : "between " + Show(min) + " and " + Show(max);
            Fail(field, "must be " + range + " (got " + Show(x) + ")");
        }
        return x;
    }

    void CheckInsideLoop(double start, const std::string& field) const {
        // Rendering rounds starts to whole frames, so one within half a frame of the end could
        // land on the end and wrap to the beginning. In an 8 s loop, 7.99999 s is already refused.
        if (loopLength_ && start >= *loopLength_ - 0.5 / kMixRate) {
            Fail(field, "starts at or after the end of the loop (" + Show(*loopLength_) + " s)");
        }
    }

    void Object(const Json& j, const std::string& path, const char* what) const {
        if (!j.is_object()) Fail(path.empty() ? "(top)" : path, std::string("must be ") + what + " as a JSON object");
    }

    void Only(const Json& j, const std::string& path, std::initializer_list<std::string_view> allowed) const {
        for (const auto& [key, value] : j.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) Fail(Join(path, key), "unknown field");
        }
    }

    // The pointer leads into the parsed tree, which Parse keeps alive during the walk. A field set
    // to null counts as present and then fails its type check.
    static const Json* Find(const Json& j, const char* key) {
        auto it = j.find(key);
        return it == j.end() ? nullptr : &*it;
    }

    // Because it never returns, Midi, Hz and Wave can end with a call to it instead of a value.
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw AudioError(name_ + ": " + field + ": " + problem);
    }

    // Only a reference: the reader is a temporary inside Parse, so the caller's name outlives it.
    const std::string& name_;
    std::optional<double> tempo_;
    std::optional<double> loopLength_;
};

}  // namespace

// The exponent is in octaves, so the pitch swings evenly both ways: depth 12 moves the factor
// between 0.5 and 2, and at t = 0 it is 1.
double Vibrato::Factor(double t) const { return std::exp2(depth / 12 * std::sin(2 * std::numbers::pi * rate * t)); }

double Sweep::At(double t) const {
    // Also catches the 0 to 0 sweep that noise notes keep, where to / from would be 0 / 0.
    if (from == to) return from;
    // Equal steps in t multiply by equal ratios: from 880 to 220 the halfway point is 880 *
    // sqrt(0.25) = 440, not the mean of 550.
    return from * std::pow(to / from, std::clamp(t, 0.0, 1.0));
}

double Envelope::Level(double t, double length) const {
    // Level while the note is held. A stage of length 0 is skipped by its comparison, so neither
    // division sees a zero.
    const auto held = [this](double x) {
        if (x < attack) return x / attack;
        x -= attack;
        if (x < decay) return 1.0 + (sustain - 1.0) * x / decay;
        return sustain;
    };
    if (t < 0) return 0;
    if (t < length) return held(t);
    const double r = t - length;
    // A release of 0 ends here, before the division below.
    if (r >= release) return 0;
    // The fade starts from the level reached at the note's end, so a note cut off in its attack
    // doesn't jump. With attack 0.1, length 0.05 and release 0.05 that level is 0.5, and by t =
    // 0.075 it has fallen to 0.25.
    return held(length) * (1.0 - r / release);
}

SynthRecipe SynthRecipe::Load(const std::filesystem::path& path) {
    std::string text;
    try {
        text = RegularFile::Read(path);
    } catch (const RegularFileError& error) {
        throw AudioError(error.what());
    }
    return Parse(text, path.string());
}

SynthRecipe SynthRecipe::Parse(std::string_view json, const std::string& name) {
    Json root;
    try {
        // The last two arguments make syntax errors throw and let the parser skip comments in the
        // recipe.
        root = Json::parse(json, nullptr, true, true);
    } catch (const Json::exception& e) {  // a syntax error or a number out of range
        throw AudioError(name + ": not valid JSON: " + e.what());
    }
    return RecipeReader(name).Read(root);
}

}  // namespace engine
