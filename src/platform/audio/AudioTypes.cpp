// The audio source and the clip asset in the content registry. Content names a clip by its
// WAV file ("audio/pop.wav"); sources hold the shared clip itself.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/AssetLoaders.h"
#include "platform/content/ContentPath.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/TypeRegistration.h"
#include "platform/core/Runtime.h"

namespace engine {

namespace {
Asset<AudioClip> ToAsset(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip) return {};
    const ContentSystem* content = Runtime::HasCurrent() ? Runtime::Current().FindModule<ContentSystem>() : nullptr;
    const std::filesystem::path root = content ? content->root() : std::filesystem::path(PP_CONTENT_DIR);
    return Asset<AudioClip>(ContentPath::Label(clip->path(), root), clip);
}

std::shared_ptr<const AudioClip> FromAsset(const Asset<AudioClip>& asset) {
    if (!asset) return nullptr;
    auto holder = std::make_shared<const Asset<AudioClip>>(asset);  // keeps the loaded clip without copying it
    return std::shared_ptr<const AudioClip>(holder, holder->get());
}
}  // namespace

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Property("clip", [](const AudioSource& s) { return ToAsset(s.clip); },
               [](AudioSource& s, const Asset<AudioClip>& a) { s.clip = FromAsset(a); })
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

PP_REGISTER_TYPE(AudioSource, "AudioSource", Behaviour);
PP_REGISTER_ASSET(AudioClip, "AudioClip", &AudioClip::Load);
