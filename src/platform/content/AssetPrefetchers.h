#pragma once
// Asset files that can be decoded ahead on any thread, by extension. A subsystem whose loader
// keeps a cache shared across threads registers its decoding once, in its library's list of
// types:
//
//   AssetPrefetchers::Add(".wav", [](const std::filesystem::path& file) { AudioClip::Load(file); });
//
// A scene load then decodes the files its content names off the frame (ScenePrefetch), so the
// frame that builds the content finds them decoded. Registration happens before any thread reads.
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class AssetPrefetchers {
public:
    using Decode = std::function<void(const std::filesystem::path& file)>;  // may throw; errors come at the real load

    static void Add(std::string extension, Decode decode);  // ".wav"; asserts the extension has none yet
    static const Decode* Find(const std::string& extension);  // null when none is registered
};

}  // namespace engine
