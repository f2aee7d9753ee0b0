#include "platform/audio/AudioClip.h"

#include <exception>
#include <future>
#include <mutex>
#include <unordered_map>

#include "platform/audio/WavFile.h"

namespace engine {
namespace {

struct ClipCache {
    std::mutex mutex;  // clips are decoded off the main thread too (ClipPrefetch)
    // By absolute, normalised path; a clip being decoded is there from the start, so a second
    // thread asking for it waits for that decode instead of starting its own.
    std::unordered_map<std::string, std::shared_future<std::shared_ptr<const AudioClip>>> clips;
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
    std::promise<std::shared_ptr<const AudioClip>> decoding;
    std::shared_future<std::shared_ptr<const AudioClip>> known;
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.clips.find(key); it != cache.clips.end())
            known = it->second;
        else
            cache.clips.emplace(key, decoding.get_future().share());
    }
    if (known.valid()) return known.get();  // decoded, or being decoded on another thread; its error if that failed
    try {
        const WavData wav = WavFile::Read(file);
        std::shared_ptr<const AudioClip> clip(
            new AudioClip(file.stem().string(), file, wav.channels, SampleBuffer::FromWav(wav)));
        decoding.set_value(clip);
        return clip;
    } catch (...) {
        {
            std::lock_guard lock(cache.mutex);
            cache.clips.erase(key);  // read again when asked again: the file may be fixed by then
        }
        decoding.set_exception(std::current_exception());
        throw;
    }
}

}  // namespace engine
