#pragma once
// The game's command line: flags of the desktop build (the phone build has none).
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sdk/AdSimulationSettings.h"

namespace engine {

struct CommandLineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    bool headless = false;                 // --headless, or no display present
    std::optional<int64_t> frames;         // --frames N: stop after N frames
    std::optional<std::string> dataDir;    // --data-dir DIR: save file, settings, log
    std::optional<uint32_t> seed;          // --seed N: the random generator's seed
    std::optional<std::string> screenshot; // --screenshot FILE: PNG of the last frame
    std::optional<std::string> audioOut;   // --audio-out FILE: WAV of everything the mixer played
    std::optional<std::string> content;    // --content DIR: the content root (default: the source tree's content/)
    std::optional<std::string> scene;      // --scene FILE: start in this scene file instead of the start-up scene
    bool fullscreen = false;               // --fullscreen: the window may take the whole screen when the game asks
    std::optional<std::string> remoteConfig; // --remote-config FILE: the remote settings server's values
    bool autoplay = false;                 // --autoplay: play every level with its bot, one line per level
    std::optional<std::string> level;      // --level N|level_NN.json: open that level template straight after start-up
    std::optional<int> option;             // --option K: and play its option K at once
    bool watch = false;                    // --watch: rebuild the level when one of its files is saved
    std::optional<int64_t> monkey;         // --monkey FRAMES: random drags for FRAMES frames before each option's bot
    AdSimulationSettings ads;              // --ads SETTINGS: fill rate and load time of the simulated advert networks
    bool help = false;                     // --help

    static CommandLine Parse(const std::vector<std::string>& args);  // throws CommandLineError naming the flag
    static const char* Usage();
};

}  // namespace engine
