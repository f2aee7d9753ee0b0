// The simulated remote-configuration server's file (--remote-config): any bytes are read or
// refused with an error naming the file; every value read can be asked for.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/sdk/SimulatedRemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The reader takes a path; one file per process, rewritten for each input.
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pp_fuzz_remote_config_" + std::to_string(getpid()) + ".json");
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        engine::SimulatedRemoteConfig config(file);
        config.GetValue("level_ids");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
