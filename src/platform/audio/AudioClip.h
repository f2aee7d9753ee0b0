#pragma once
// A sound asset: a WAV file decoded once for the mixer and shared by every source that plays it.
// Clips are immutable, so the audio thread may read them while the main thread hands them out.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/SampleBuffer.h"

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, SampleBuffer samples);  // a clip made in code (tests, synthesised sounds)

    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file);  // decoded on the first call for the file, then shared; throws AudioError naming it

    const std::string& name() const { return name_; }                           // the file's stem, or the name given
    const std::filesystem::path& path() const { return path_; }                 // the file; empty for a clip made in code
    double length() const { return buffer_->Length(); }                         // seconds
    int frequency() const { return kMixRate; }                                  // frames per second, as decoded
    int channels() const { return channels_; }                                  // in the file; playback is always stereo
    size_t samples() const { return buffer_->Frames(); }                        // frames, as decoded
    const std::shared_ptr<const SampleBuffer>& buffer() const { return buffer_; }  // what the mixer plays

private:
    AudioClip(std::string name, std::filesystem::path path, int channels, SampleBuffer samples);

    std::string name_;
    std::filesystem::path path_;
    int channels_;
    std::shared_ptr<const SampleBuffer> buffer_;
};

}  // namespace engine
