// The game's command line: the input is the arguments, separated by zero bytes. Any of them
// parse or are refused with a CommandLineError.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    try {
        engine::CommandLine::Parse(args);
    } catch (const engine::CommandLineError&) {
    }
    return 0;
}
