#include "platform/audio/AudioClip.h"

#include <mutex>
#include <unordered_map>

#include "platform/audio/WavFile.h"

namespace engine {
namespace {

struct ClipCache {
    std::mutex mutex;  // content may be loaded off the main thread
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips;  // by absolute, normalised path
};

ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}

}  // namespace

AudioClip::AudioClip(std::string name, SampleBuffer samples)
    : AudioClip(std::move(name), {}, kMixChannels, std::move(samples)) {}

AudioClip::AudioClip(std::string name, std::filesystem::path path, int channels, SampleBuffer samples)
    : name_(std::move(name)),
      path_(std::move(path)),
      channels_(channels),
      buffer_(std::make_shared<const SampleBuffer>(std::move(samples))) {}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    const std::string key = std::filesystem::absolute(file).lexically_normal().string();
    ClipCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    if (auto it = cache.clips.find(key); it != cache.clips.end()) return it->second;
    const WavData wav = WavFile::Read(file);
    std::shared_ptr<const AudioClip> clip(
        new AudioClip(file.stem().string(), file, wav.channels, SampleBuffer::FromWav(wav)));
    cache.clips.emplace(key, clip);
    return clip;
}

}  // namespace engine
