/*
 * Turns float samples into 16-bit PCM and streams them to disk behind a 44-byte header. The
 * constructor writes that header with zero sizes to reserve its space, Append adds sample bytes
 * after it and counts the frames, and Close rewrites the header in place from that count. A failed
 * open, write or close ends in Fail, which throws with the path in the message.
 */
#include "platform/audio/WavRecorder.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioError.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr size_t kHeaderBytes = 44;

// Low byte first, as WAV requires whatever the host's byte order: 0x1234 goes out as 0x34, 0x12.
void PutU16(std::vector<char>& out, uint32_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char((v >> 8) & 0xFF));
}

void PutU32(std::vector<char>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

WavRecorder::WavRecorder(const std::filesystem::path& path, int sampleRate, int channels)
    : path_(path), sampleRate_(sampleRate), channels_(channels) {
    assert(sampleRate > 0 && (channels == 1 || channels == 2));
    file_.open(path, std::ios::binary | std::ios::trunc);
    if (!file_) Fail("cannot create the file");
    WriteHeader();
}

WavRecorder::~WavRecorder() {
    if (!file_.is_open()) return;
    try {
        Close();
    } catch (const AudioError& e) {
        Log::Error(e.what());
    }
}

void WavRecorder::Append(const float* samples, size_t frames) {
    assert(file_.is_open());
    std::vector<char> bytes;
    bytes.reserve(frames * channels_ * 2);
    for (size_t i = 0; i < frames * channels_; ++i) {
        // The reader's scale, so a written sample reads back within half a step; +1 lands one step short.
        const long v = std::clamp(std::lround(double(samples[i]) * 32768.0), -32768L, 32767L);
        PutU16(bytes, uint16_t(int16_t(v)));
    }
    file_.write(bytes.data(), std::streamsize(bytes.size()));
    if (!file_) Fail("cannot write samples");
    frames_ += frames;
}

void WavRecorder::Close() {
    // Returns at once on a closed file, so an explicit Close leaves the destructor nothing to do.
    if (!file_.is_open()) return;
    file_.seekp(0);
    WriteHeader();
    file_.close();
    // Closing flushes what is still buffered, so a late write error may show only here.
    if (!file_) Fail("cannot finish the file");
}

void WavRecorder::WriteHeader() {
    const auto dataBytes = uint32_t(frames_ * channels_ * 2);
    std::vector<char> h;
    h.reserve(kHeaderBytes);
    PutTag(h, "RIFF");
    // The RIFF size leaves out its own tag and size field: 100 stereo frames give 400 data bytes
    // and 436 here.
    PutU32(h, uint32_t(kHeaderBytes - 8) + dataBytes);
    PutTag(h, "WAVE");
    PutTag(h, "fmt ");
    PutU32(h, 16);
    PutU16(h, 1);  // integer PCM
    PutU16(h, uint32_t(channels_));
    PutU32(h, uint32_t(sampleRate_));
    PutU32(h, uint32_t(sampleRate_ * channels_ * 2));
    PutU16(h, uint32_t(channels_ * 2));
    PutU16(h, 16);
    PutTag(h, "data");
    PutU32(h, dataBytes);
    file_.write(h.data(), std::streamsize(h.size()));
    if (!file_) Fail("cannot write the header");
    file_.seekp(0, std::ios::end);
}

void WavRecorder::Fail(const char* what) const {
    throw AudioError(path_.string() + ": " + what);
}

}  // namespace engine
