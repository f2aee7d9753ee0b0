#pragma once
// ClipPrefetch: decodes every WAV file of a folder into the clip cache on a thread of its own
// (at once in the browser build, which has no threads),
// so the scene that names them later finds them decoded instead of decoding them in its frame.
// A scene that asks for a clip still being decoded waits for that one clip; a file that does not
// decode is dropped from the cache and fails, with its error, when the scene loads it.
#include <filesystem>
#include <thread>

namespace engine {

class ClipPrefetch {
public:
    explicit ClipPrefetch(std::filesystem::path folder);  // starts at once; a missing folder prefetches nothing
    ~ClipPrefetch();                                      // waits until every file is decoded
    ClipPrefetch(const ClipPrefetch&) = delete;
    ClipPrefetch& operator=(const ClipPrefetch&) = delete;

private:
    void Run(const std::filesystem::path& folder);

    std::thread worker_;
};

}  // namespace engine
