/*
 * Reads WAV files into float samples and writes them through a WavRecorder. For reading, the whole
 * file is loaded, then a Parser walks its chunks, takes the format from fmt and decodes the first
 * data chunk it meets. Chunk sizes are compared with the bytes that remain before a body is read,
 * because the byte helpers do no checks of their own. Writing goes to a partial file, which takes
 * the target's name only once it has been closed.
 */
#include "platform/audio/WavFile.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/audio/AudioError.h"
#include "platform/audio/WavRecorder.h"
#include "platform/core/RegularFile.h"

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Values from the fmt chunk; those that ReadFormat returns have passed its checks.
struct Format {
    uint16_t code = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bits = 0;
};

class Parser {
public:
    Parser(const std::filesystem::path& path, std::vector<uint8_t> bytes)
        : path_(path), bytes_(std::move(bytes)) {}

    WavData Parse() {
        if (bytes_.size() < 12) Fail("truncated: " + std::to_string(bytes_.size()) + " bytes, too short for a WAV header");
        if (!Tag(0, "RIFF") || !Tag(8, "WAVE")) Fail("not a RIFF/WAVE file");
        std::optional<Format> format;
        size_t at = 12;
        while (at < bytes_.size()) {
            if (bytes_.size() - at < 8) Fail("truncated: chunk header at byte " + std::to_string(at) + " is cut off");
            const std::string id(reinterpret_cast<const char*>(&bytes_[at]), 4);
            const size_t size = U32(at + 4);
            const size_t body = at + 8;
            // The header check above keeps body within the file, so the subtraction can't wrap
            // below zero.
            if (size > bytes_.size() - body) {
                Fail("truncated: chunk '" + id + "' declares " + std::to_string(size) + " bytes but only " +
                     std::to_string(bytes_.size() - body) + " remain");
            }
            if (id == "fmt ") {
                format = ReadFormat(body, size);
            } else if (id == "data") {
                if (!format) Fail("the data chunk comes before any fmt chunk");
                // Ends the walk, so chunks after the samples are not looked at.
                return Decode(*format, body, size);
            }
            // A 5-byte body at 44 ends at 49, and the next header is at 50. If the file stops
            // without its last pad byte, at passes the end and the loop finishes.
            at = body + size + (size & 1);  // chunks are padded to an even size
        }
        Fail(format ? "no data chunk" : "no fmt chunk");
    }

private:
    Format ReadFormat(size_t at, size_t size) {
        if (size < 16) Fail("fmt chunk of " + std::to_string(size) + " bytes is too short");
        Format f;
        f.code = U16(at);
        f.channels = U16(at + 2);
        // A rate too big for int turns negative and is caught by the check for a positive rate
        // below.
        f.sampleRate = int(U32(at + 4));
        f.blockAlign = U16(at + 12);
        f.bits = U16(at + 14);
        if (f.code == kFormatExtensible) {
            // The code that replaces the extensible marker takes two bytes at offset 24, hence 26.
            if (size < 26) Fail("extensible fmt chunk of " + std::to_string(size) + " bytes is too short");
            f.code = U16(at + 24);  // first two bytes of the sub-format GUID
        }
        if (f.code != kFormatPcm && f.code != kFormatFloat) {
            Fail("unsupported sample format code " + std::to_string(f.code) + " (PCM or 32-bit float only)");
        }
        if (f.channels != 1 && f.channels != 2) {
            Fail("unsupported channel count " + std::to_string(f.channels) + " (mono or stereo only)");
        }
        if (f.sampleRate <= 0) Fail("sample rate " + std::to_string(f.sampleRate) + " is not positive");
        const bool pcmBits = f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
        if ((f.code == kFormatPcm && !pcmBits) || (f.code == kFormatFloat && f.bits != 32)) {
            Fail("unsupported " + std::string(f.code == kFormatPcm ? "PCM" : "float") + " sample size of " +
                 std::to_string(f.bits) + " bits");
        }
        // Stereo at 16 bits needs 2 * 16 / 8 = 4 bytes. Passing this check also means that
        // blockAlign isn't zero, which the remainder in Decode relies on.
        if (f.blockAlign != f.channels * f.bits / 8) {
            Fail("block size " + std::to_string(f.blockAlign) + " does not match " + std::to_string(f.channels) +
                 " channels of " + std::to_string(f.bits) + " bits");
        }
        return f;
    }

    WavData Decode(const Format& f, size_t at, size_t size) {
        if (size % f.blockAlign != 0) {
            Fail("truncated: data chunk of " + std::to_string(size) + " bytes is not a whole number of " +
                 std::to_string(f.blockAlign) + "-byte frames");
        }
        // Counts single samples, not frames: 400 bytes of 16-bit stereo are 100 frames but 200
        // samples.
        const size_t count = size / (f.bits / 8);
        WavData out{f.sampleRate, f.channels, std::vector<float>(count)};
        const uint8_t* p = &bytes_[at];
        for (size_t i = 0; i < count; ++i) out.samples[i] = Sample(f, p + i * (f.bits / 8));
        return out;
    }

    static float Sample(const Format& f, const uint8_t* p) {
        if (f.code == kFormatFloat) {
            // Put together byte by byte, lowest first, so the result doesn't depend on the
            // machine's byte order. The float is returned as stored, without clamping to -1..1.
            const uint32_t bits = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
            float v;
            std::memcpy(&v, &bits, sizeof v);
            return v;
        }
        switch (f.bits) {
            // 128 is silence, 0 gives -1 and 255 gives about 0.992.
            case 8: return (float(p[0]) - 128.0f) / 128.0f;  // 8-bit WAV is unsigned
            // The cast to int16_t restores the sign: bytes 00 80 make 0x8000, which is -32768 and
            // becomes -1.
            case 16: return float(int16_t(uint16_t(p[0] | p[1] << 8))) / 32768.0f;
            case 24: {
                // The three bytes go to the top of the word, so that shifting back by 8 copies the
                // sign bit down: FF FF FF becomes 0xFFFFFF00 and then -1.
                const int32_t v = int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8;
                return float(v) / 8388608.0f;
            }
            default: {
                const auto v = int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
                return float(double(v) / 2147483648.0);
            }
        }
    }

    bool Tag(size_t at, const char* tag) const { return std::memcmp(&bytes_[at], tag, 4) == 0; }
    // Lowest byte first: 44 AC gives 0xAC44, which is 44100. The caller must know that both bytes
    // exist.
    uint16_t U16(size_t at) const { return uint16_t(bytes_[at] | bytes_[at + 1] << 8); }
    uint32_t U32(size_t at) const { return uint32_t(U16(at)) | uint32_t(U16(at + 2)) << 16; }

    [[noreturn]] void Fail(const std::string& what) const { throw AudioError(path_.string() + ": " + what); }

    // Only a reference, so a Parser must not outlive its path; Read uses it as a temporary.
    const std::filesystem::path& path_;
    std::vector<uint8_t> bytes_;
};

}  // namespace

WavData WavFile::Read(const std::filesystem::path& path) {
    std::string text;
    try {
        text = RegularFile::Read(path);
    } catch (const RegularFileError& error) {
        // Rethrown so that callers meet one error type for both unreadable and malformed files.
        throw AudioError(error.what());
    }
    return Parser(path, std::vector<uint8_t>(text.begin(), text.end())).Parse();
}

WavData WavFile::Read(const std::filesystem::path& path, int targetRate) {
    return Read(path).Resampled(targetRate);
}

void WavFile::Write(const std::filesystem::path& path, const WavData& data) {
    if (data.channels != 1 && data.channels != 2) {
        throw AudioError(path.string() + ": cannot write " + std::to_string(data.channels) + " channels (mono or stereo only)");
    }
    std::filesystem::path partial = path;
    // The suffix keeps the partial file in the target's own folder, as boom.wav.partial beside
    // boom.wav, so the rename doesn't cross folders.
    partial += ".partial";
    std::error_code ignored;
    try {
        WavRecorder recorder(partial, data.sampleRate, data.channels);
        recorder.Append(data.samples.data(), data.Frames());
        recorder.Close();
    } catch (const AudioError&) {
        // The recorder is already destroyed here, since its scope ended with the try block. The
        // error code keeps a failed removal from hiding the original error.
        std::filesystem::remove(partial, ignored);
        throw;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::filesystem::remove(partial, ignored);
        throw AudioError(path.string() + ": cannot replace the file: " + error.message());
    }
}

}  // namespace engine
