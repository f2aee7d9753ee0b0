// The audio source and the clip asset in the content registry. Content names a clip by its
// WAV file ("audio/pop.wav"); sources hold the shared clip itself.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/AssetLoaders.h"
#include "platform/content/AssetPrefetchers.h"
#include "platform/PlatformTypes.h"
#include "platform/content/TypeRegistration.h"

namespace engine {

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Property("clip", [](const AudioSource& s) { return AssetFor(s.clip, &AudioClip::path); },
               [](AudioSource& s, const Asset<AudioClip>& a) { s.clip = a.shared(); })
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("mute", &AudioSource::mute)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace engine

using namespace engine;

void engine::RegisterAudioTypes() {
    RegisterType<AudioSource, Behaviour>("AudioSource");
    RegisterAsset<AudioClip>("AudioClip", &AudioClip::Load);
    AssetPrefetchers::Add(".wav", [](const std::filesystem::path& file) { AudioClip::Load(file); });  // its cache is shared
}
