/*
 * Turns the argument list into a CommandLine and holds the usage text. Parse walks the arguments
 * once from left to right, a flag with a value also consuming the argument after it, and checks
 * combinations only when all are read, so the order of flags does not matter to those checks. A
 * bad value, an unknown flag or a clashing combination leaves as a CommandLineError with a message
 * for the user. --help is merely recorded, for the caller to act on.
 */
#include "platform/app/CommandLine.h"

#include <charconv>

namespace engine {

namespace {

// Accepts the text only if all of it is one number that fits T and is at least min. "12x" fails
// because parsing stops before the end, an empty text or " 5" because nothing is parsed, and
// 4294967296 as a uint32_t because it is out of range. A leading plus is refused too, as
// from_chars does not take one.
template <class T>
T ParseNumber(const std::string& flag, const std::string& text, T min) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min)
        throw CommandLineError(flag + " expects a whole number of at least " + std::to_string(min) + ", got '" + text + "'");
    return value;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine line;
    // Starts at index 0, so args must hold the flags alone; a program name in front would be
    // refused as an unknown flag.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Moves i on to the value, so the loop's own step then lands on the next flag; call it
        // once per flag. The next argument is taken as it stands, even if it looks like a flag:
        // "--scene --watch" asks for a scene file named "--watch". The reference flag stays on the
        // old element, so messages still name the right flag.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw CommandLineError(flag + " needs a value");
            return args[++i];
        };
        // A flag given twice keeps its last value, as each assignment replaces the one before.
        if (flag == "--headless")
            line.headless = true;
        else if (flag == "--frames")
            line.frames = ParseNumber<int64_t>(flag, value(), 0);
        else if (flag == "--data-dir")
            line.dataDir = value();
        else if (flag == "--seed")
            line.seed = ParseNumber<uint32_t>(flag, value(), 0);
        else if (flag == "--screenshot")
            line.screenshot = value();
        else if (flag == "--content")
            line.content = value();
        else if (flag == "--scene")
            line.scene = value();
        else if (flag == "--audio-out")
            line.audioOut = value();
        else if (flag == "--fullscreen")
            line.fullscreen = true;
        else if (flag == "--remote-config")
            line.remoteConfig = value();
        else if (flag == "--ads") {
            // Rewraps the settings parser's error so that callers have one type to catch. The
            // error for a missing value is already a CommandLineError and passes through
            // unchanged.
            try {
                line.ads = AdSimulationSettings::Parse(value());
            } catch (const AdSimulationError& e) {
                throw CommandLineError(std::string("--ads: ") + e.what());
            }
        } else if (flag == "--autoplay")
            line.autoplay = true;
        else if (flag == "--level")
            line.level = value();
        else if (flag == "--option")
            line.option = ParseNumber<int>(flag, value(), 0);
        else if (flag == "--watch")
            line.watch = true;
        else if (flag == "--monkey")
            line.monkey = ParseNumber<int64_t>(flag, value(), 1);
        else if (flag == "--help" || flag == "-h")
            line.help = true;
        else
            throw CommandLineError("unknown flag '" + flag + "'");
    }
    // These checks run in order and the first broken rule is the one reported. Optionals are
    // tested for presence, not value, so --option 0 counts as given.
    if (line.autoplay && line.scene) throw CommandLineError("--autoplay plays the game's own levels and cannot start in --scene");
    if (line.level && line.scene) throw CommandLineError("--level opens a level of the play scene and cannot start in --scene");
    if (line.option && !line.level) throw CommandLineError("--option needs --level to say whose option it is");
    if (line.watch && !line.level) throw CommandLineError("--watch needs --level to say which level to rebuild");
    if (line.option && line.autoplay) throw CommandLineError("--autoplay plays every option of the level with its bot; leave out --option");
    // --level is not in this list: it may be combined with --monkey to narrow the run to one
    // level.
    if (line.monkey && (line.autoplay || line.scene || line.option || line.watch))
        throw CommandLineError("--monkey plays every option of the game's levels itself; leave out --autoplay, --scene, --option and --watch");
    if (line.monkey && !line.seed) throw CommandLineError("--monkey needs --seed, so that a run it fails can be played again");
    return line;
}

// One string literal joined from adjacent pieces, so each line needs its own \n. Figures in it are
// copies: the 60 frames for --screenshot must be kept equal to kScreenshotFrames in
// Application.cpp.
const char* CommandLine::Usage() {
    return "usage: pullpour [--headless] [--frames N] [--data-dir DIR] [--seed N] [--screenshot FILE]\n"
           "                [--audio-out FILE] [--content DIR] [--scene FILE] [--fullscreen] [--autoplay]\n"
           "                [--remote-config FILE] [--ads SETTINGS] [--level N [--option K] [--watch]]\n"
           "                [--monkey FRAMES --seed N]\n"
           "  --headless      run without a window, fast-forwarding 1/60 s per frame\n"
           "  --frames N      stop after N frames\n"
           "  --data-dir DIR  where the save file, the settings store and log.txt live\n"
           "                  (default: $XDG_DATA_HOME/pullpour or ~/.local/share/pullpour)\n"
           "  --seed N        seed of the random generator\n"
           "  --screenshot F  write the last frame to the PNG file F (60 frames unless --frames)\n"
           "  --audio-out F   write everything the mixer played to the WAV file F\n"
           "  --content DIR   the content root: scenes, levels, art, bots (default: the source tree's content/)\n"
           "  --scene F       start in the scene file F (a content file) instead of the start-up scene\n"
           "  --fullscreen    let the window take the whole screen when the game asks for it\n"
           "  --autoplay      play every level of the list with its bot, print one line per level,\n"
           "                  exit 0 when every level completed and 1 otherwise\n"
           "  --remote-config F  the remote settings server as the JSON file F (without it: offline)\n"
           "  --ads SETTINGS  the simulated advert networks: comma-separated fill=F (share of loads\n"
           "                  filled, 0..1, default 1), load=S (seconds a load takes, default 1), fail\n"
           "                  (no load is filled), e.g. --ads fill=0.8 or --ads fail\n"
           "  --level N       open level template N (its index in the play scene's level list, or its\n"
           "                  file name level_NN.json) straight after start-up, at its option picker;\n"
           "                  with --autoplay only that level's bots play\n"
           "  --option K      play option K of that level at once\n"
           "  --watch         rebuild the level within a second when its file, a template it uses or one\n"
           "                  of its pictures or sounds is saved; a file that does not load leaves the\n"
           "                  level as it was and shows the errors over the game\n"
           "  --monkey FRAMES play every option of every level (or of --level N) with FRAMES frames of\n"
           "                  random drags, then its bot; exit 1 at the first fault: a position that is\n"
           "                  not a number, a body off the stage, an error logged, a play that never ends\n";
}

}  // namespace engine
