/*
 * Tests reading and writing WAV files, and turning them into the stereo clips the mixer plays. The
 * input files are assembled byte by byte from a WavSpec and sample data, so that the reader is
 * checked against a layout independent of the project's own writer. Wav builds the bytes, the
 * fixture saves them in a temporary directory, and WavFile or SampleBuffer loads them. Damaged
 * files are made by cutting or patching a good one, and must be refused with an AudioError naming
 * the path and the problem.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/audio/AudioError.h"
#include "platform/audio/SampleBuffer.h"
#include "platform/audio/WavFile.h"

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, as RIFF requires; bits above the low 16 are dropped by the casts.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Copies exactly four characters, without the terminator, so the tag needs at least four; "fmt "
// relies on its trailing space.
void PutTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

Bytes FloatBytes(const std::vector<float>& samples) {
    Bytes b(samples.size() * 4);
    std::memcpy(b.data(), samples.data(), b.size());  // the test machine is little-endian, as WAV is
    return b;
}

// The defaults describe a plain mono 16-bit PCM file, so a test names only what differs.
// Designated initialisers must follow the order of the fields, so reordering these breaks the
// callers.
struct WavSpec {
    uint16_t code = 1;  // 1 PCM, 3 float, 0xFFFE extensible
    int channels = 1;
    int rate = 44100;
    int bits = 16;
    uint16_t subFormat = 1;  // for extensible
    bool listChunk = false;  // an odd-sized chunk the reader must skip
};

// The format block is built first because its size, 16 bytes or 40 for extensible, has to be
// written ahead of it.
Bytes Wav(const WavSpec& s, const Bytes& data) {
    Bytes fmt;
    Put16(fmt, s.code);
    Put16(fmt, uint32_t(s.channels));
    Put32(fmt, uint32_t(s.rate));
    Put32(fmt, uint32_t(s.rate * s.channels * s.bits / 8));
    // Bytes per frame: 4 for 16-bit stereo. Whole-number division makes it 0 for the 4-bit case
    // and 1 for the 12-bit one, and the reader must still name the format or sample size as the
    // problem.
    Put16(fmt, uint32_t(s.channels * s.bits / 8));
    Put16(fmt, uint32_t(s.bits));
    if (s.code == 0xFFFE) {
        // Counts the extension bytes that follow: 2 + 4 + 2 + 14. The real sample format is then
        // in subFormat, not in the code at the front.
        Put16(fmt, 22);
        Put16(fmt, uint32_t(s.bits));
        Put32(fmt, 0);
        Put16(fmt, s.subFormat);
        const uint8_t guidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        fmt.insert(fmt.end(), guidTail, guidTail + 14);
    }
    Bytes b;
    PutTag(b, "RIFF");
    Put32(b, 0);  // readers must not depend on the RIFF size
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, uint32_t(fmt.size()));
    b.insert(b.end(), fmt.begin(), fmt.end());
    if (s.listChunk) {
        PutTag(b, "LIST");
        // The declared size leaves out the pad byte. A reader that skips just 3 bytes would look
        // for the next header one byte too early.
        Put32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0});  // 3 bytes and the pad byte
    }
    PutTag(b, "data");
    Put32(b, uint32_t(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// The test framework creates a new fixture object for each test, so files saved by one test are
// not seen by another.
class WavFileTest : public ::testing::Test {
protected:
    std::filesystem::path Save(const Bytes& bytes, const std::string& name = "clip.wav") {
        const auto path = dir.path() / name;
        // Binary mode keeps newline bytes from being translated on platforms that do so. The
        // temporary stream closes at the end of the statement, so the file is complete before its
        // path is returned.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }

    testsupport::TempDir dir;
};

struct DecodeCase {
    const char* name;
    WavSpec spec;
    Bytes data;
    std::vector<float> expected;
};

TEST_F(WavFileTest, DecodesEverySupportedSampleFormat) {
    // 8-bit samples are unsigned around 0x80, so 0xC0 is (192 - 128) / 128 = 0.5. Wider ones are
    // signed and little-endian: bytes 00 40 are 16384, and 16384 / 32768 = 0.5. Float data passes
    // unchanged, even the 1.5 beyond full scale.
    const DecodeCase cases[] = {
        {"pcm8", {.bits = 8}, {0x00, 0x80, 0xC0, 0xFF}, {-1.0f, 0.0f, 0.5f, 127.0f / 128}},
        {"pcm16", {.bits = 16}, {0x00, 0x80, 0x00, 0x40, 0xFF, 0x7F}, {-1.0f, 0.5f, 32767.0f / 32768}},
        {"pcm24", {.bits = 24}, {0x00, 0x00, 0x80, 0x00, 0x00, 0x40, 0xFF, 0xFF, 0xFF}, {-1.0f, 0.5f, -1.0f / 8388608}},
        {"pcm32", {.bits = 32}, {0, 0, 0, 0x80, 0, 0, 0, 0x40}, {-1.0f, 0.5f}},
        {"float", {.code = 3, .bits = 32}, FloatBytes({-0.25f, 0.75f, 1.5f}), {-0.25f, 0.75f, 1.5f}},
        {"stereo float", {.code = 3, .channels = 2, .bits = 32}, FloatBytes({0.1f, -0.2f, 0.3f, -0.4f}), {0.1f, -0.2f, 0.3f, -0.4f}},
        {"extensible pcm16", {.code = 0xFFFE, .bits = 16}, {0x00, 0x40}, {0.5f}},
        {"extensible float", {.code = 0xFFFE, .bits = 32, .subFormat = 3}, FloatBytes({0.125f}), {0.125f}},
        {"other chunks skipped", {.bits = 16, .listChunk = true}, {0x00, 0xC0}, {-0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WavData wav = WavFile::Read(Save(Wav(c.spec, c.data)));
        EXPECT_EQ(wav.channels, c.spec.channels);
        EXPECT_EQ(wav.sampleRate, c.spec.rate);
        // Exact comparison works because the integer formats are divided by powers of two, and
        // these quotients fit a float without rounding.
        EXPECT_EQ(wav.samples, c.expected);
    }
}

TEST_F(WavFileTest, WrittenSixteenBitFilesReadBack) {
    for (int channels : {1, 2}) {
        for (int rate : {44100, 22050}) {
            SCOPED_TRACE(std::to_string(channels) + " channels at " + std::to_string(rate));
            WavData out{rate, channels, {}};
            for (int i = 0; i < 500 * channels; ++i) out.samples.push_back(float(std::sin(i * 0.05)) * 0.9f);
            // Both extremes are included since 16 bits reach only 32767/32768 on the positive
            // side: 1.0 comes back one step low, which the tolerance below just allows.
            out.samples[0] = 1.0f;
            out.samples[1] = -1.0f;
            const auto path = dir.path() / "roundtrip.wav";
            WavFile::Write(path, out);

            const WavData in = WavFile::Read(path);
            EXPECT_EQ(in.channels, channels);
            EXPECT_EQ(in.sampleRate, rate);
            ASSERT_EQ(in.samples.size(), out.samples.size());
            for (size_t i = 0; i < in.samples.size(); ++i) ASSERT_NEAR(in.samples[i], out.samples[i], 1.0 / 32768) << i;
            // After a successful write only the finished file may remain, with no partial one
            // beside it.
            EXPECT_FALSE(std::filesystem::exists(dir.path() / "roundtrip.wav.partial"));
        }
    }
}

TEST_F(WavFileTest, ResamplesLinearlyToTheMixerRate) {
    // Stereo at 22050: every source frame lands on an even output frame, odd ones are midpoints.
    const std::vector<float> left = {0.0f, 1.0f, 0.5f, -0.5f};
    std::vector<float> interleaved;
    // Right is the negative of left, so swapped or mixed-up channels would show.
    for (float l : left) interleaved.insert(interleaved.end(), {l, -l});
    const auto path = Save(Wav({.code = 3, .channels = 2, .rate = 22050, .bits = 32}, FloatBytes(interleaved)));

    const SampleBuffer clip = SampleBuffer::Load(path);
    // Output frame i reads source position i / 2, so frame 3 is midway between 1.0 and 0.5: 0.75.
    // Frame 7 has no source frame after it and repeats the last value, -0.5.
    const std::vector<float> expectedLeft = {0.0f, 0.5f, 1.0f, 0.75f, 0.5f, 0.0f, -0.5f, -0.5f};
    ASSERT_EQ(clip.Frames(), expectedLeft.size());
    EXPECT_DOUBLE_EQ(clip.Length(), 8.0 / 44100);
    for (size_t i = 0; i < expectedLeft.size(); ++i) {
        EXPECT_FLOAT_EQ(clip.Samples()[2 * i], expectedLeft[i]) << i;
        EXPECT_FLOAT_EQ(clip.Samples()[2 * i + 1], -expectedLeft[i]) << i;
    }
}

TEST_F(WavFileTest, MonoIsDoubledToBothSides) {
    // The rate already equals the mixer's, so only the doubling of channels is tested.
    const SampleBuffer clip = SampleBuffer::FromWav({kMixRate, 1, {0.25f, -0.5f}});
    EXPECT_EQ(clip.Samples(), (std::vector<float>{0.25f, 0.25f, -0.5f, -0.5f}));
}

struct BadCase {
    const char* name;
    Bytes bytes;
    const char* problem;
};

TEST_F(WavFileTest, BadFilesNameTheFileAndTheProblem) {
    // 48 bytes: a 12-byte RIFF header, the format chunk up to byte 36, the 8-byte data header up
    // to 44, then 4 bytes of samples. Dropping one byte leaves 3 of the 4 declared, keeping 40
    // cuts the data header in half, and keeping 36 ends neatly before it, which must read as a
    // missing chunk and not a truncated one.
    const Bytes good = Wav({.bits = 16}, {0x00, 0x40, 0x00, 0x40});
    Bytes cutData(good.begin(), good.end() - 1);
    Bytes cutHeader(good.begin(), good.begin() + 40);
    Bytes notWav = good;
    // Byte 8 follows the RIFF tag and size and holds the form type, so the file stays RIFF but is
    // no longer WAVE.
    std::memcpy(notWav.data() + 8, "AVI ", 4);
    Bytes noData(good.begin(), good.begin() + 36);
    const BadCase cases[] = {
        {"tiny", {'R', 'I', 'F', 'F', 0}, "truncated"},
        {"cut in the data", cutData, "truncated: chunk 'data' declares 4 bytes but only 3 remain"},
        {"cut in a chunk header", cutHeader, "truncated: chunk header at byte 36"},
        {"not a wave", notWav, "not a RIFF/WAVE file"},
        {"no data", noData, "no data chunk"},
        {"adpcm", Wav({.code = 2, .bits = 4}, {0, 0}), "unsupported sample format code 2"},
        {"12-bit", Wav({.bits = 12}, {0, 0}), "unsupported PCM sample size of 12 bits"},
        {"64-bit float", Wav({.code = 3, .bits = 64}, Bytes(8)), "unsupported float sample size of 64 bits"},
        {"surround", Wav({.channels = 6, .bits = 16}, Bytes(12)), "unsupported channel count 6"},
        {"half a frame", Wav({.channels = 2, .bits = 16}, Bytes(6)), "not a whole number of 4-byte frames"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = Save(c.bytes, "bad.wav");
        try {
            WavFile::Read(path);
            ADD_FAILURE() << "no error";
        } catch (const AudioError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind(path.string() + ": ", 0), 0u) << message;
            // The path has to open the message, but the problem may stand anywhere after it, so
            // the cases can quote just the telling part.
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

TEST_F(WavFileTest, MissingFileIsAnError) {
    const auto path = dir.path() / "absent.wav";
    try {
        WavFile::Read(path);
        ADD_FAILURE() << "no error";
    } catch (const AudioError& e) {
        // The whole message is compared, including the system's own wording for a missing file, so
        // this relies on the platform using that text.
        EXPECT_EQ(std::string(e.what()), path.string() + ": cannot open the file (No such file or directory)");
    }
}

}  // namespace
}  // namespace engine
