#pragma once
// Streams float frames into a 16-bit PCM WAV file as they are produced; the header's sizes are
// filled in on Close. Errors are AudioError naming the file.
#include <cstddef>
#include <filesystem>
#include <fstream>

namespace engine {

class WavRecorder {
public:
    WavRecorder(const std::filesystem::path& path, int sampleRate, int channels);  // creates or truncates the file
    ~WavRecorder();  // closes if still open; a failure is logged
    WavRecorder(const WavRecorder&) = delete;
    WavRecorder& operator=(const WavRecorder&) = delete;

    void Append(const float* samples, size_t frames);  // interleaved, clipped to -1..1
    void Close();                                       // writes the final sizes; nothing may be appended after
    size_t Frames() const { return frames_; }           // frames appended so far
    const std::filesystem::path& Path() const { return path_; }

private:
    void WriteHeader();
    void Fail(const char* what) const;

    std::filesystem::path path_;
    std::ofstream file_;
    int sampleRate_;
    int channels_;
    size_t frames_ = 0;
};

}  // namespace engine
