#include "platform/audio/ClipPrefetch.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioError.h"

namespace engine {

ClipPrefetch::ClipPrefetch(std::filesystem::path folder) {
#ifdef __EMSCRIPTEN__
    Run(folder);  // the browser build has no threads: decode now, before any scene asks
#else
    worker_ = std::thread([this, folder = std::move(folder)] { Run(folder); });
#endif
}

ClipPrefetch::~ClipPrefetch() {
    if (worker_.joinable()) worker_.join();
}

void ClipPrefetch::Run(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".wav") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        try {
            AudioClip::Load(file);
        } catch (const AudioError&) {
            // Reported with its name when a scene loads the file.
        }
    }
}

}  // namespace engine
