#pragma once
// Reading and writing WAV files. Reads PCM 8/16/24/32-bit and 32-bit float, mono or stereo, at any
// rate; writes 16-bit PCM. Errors are AudioError naming the file and the problem.
#include <filesystem>

#include "platform/audio/WavData.h"

namespace engine {

class WavFile {
public:
    static WavData Read(const std::filesystem::path& path);                  // as stored
    static WavData Read(const std::filesystem::path& path, int targetRate);  // resampled to targetRate
    static void Write(const std::filesystem::path& path, const WavData& data);  // 16-bit PCM; replaces the file only once complete
};

}  // namespace engine
