/*
 * Plays the game headless with AutoPlay as an input source and saves a screenshot of each option
 * once it has been in play for a while. The loop steps one frame at a time and fills two sets of
 * level and option pairs: expected, from the levels it meets, and shot, from the pictures taken.
 * Any pair missing from shot at the end, or a failed play, makes the exit code 1. The game's own
 * data goes to a temporary folder that is removed before and after the run.
 */
#include "tools/LevelsCommand.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "game/flow/GamePlay.h"
#include "game/flow/GameStartup.h"
#include "game/flow/Level.h"
#include "game/flow/ScreenRequests.h"
#include "platform/app/Application.h"
#include "platform/content/ContentSystem.h"
#include "platform/input/InputModule.h"
#include "platform/render/RenderModule.h"
#include "platform/sdk/SimulatedServices.h"
#include "tools/AutoPlay.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kPlayFrames = 90;       // into an option's play: the bot is at work, the scene zoomed in
constexpr int64_t kFrameLimit = 60 * 60 * 20;  // a whole game that takes longer never ends

/// The template index of a level file (levels/level_07 gives 7), or its list position.
int TemplateIndex(const Level& level, int fallback) {
    const std::string path = ContentSystem::Current().templates().PathOf(level.sceneObject());
    // The number is what follows the last underscore: "levels/level_07" gives "07", then 7.
    // Without an underscore, or with no number after it, the fallback is used.
    const size_t at = path.rfind('_');
    if (at == std::string::npos) return fallback;
    try {
        return std::stoi(path.substr(at + 1));
    } catch (const std::exception&) {
        return fallback;
    }
}

std::string FileName(int level, int option) {
    char name[64];
    std::snprintf(name, sizeof name, "level_%02d_option%d.png", level, option);
    return name;
}

}  // namespace

int RunLevelsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: pullpour-tool levels OUTDIR\n";
        return 2;
    }
    const fs::path outDir = args[0];
    std::error_code error;
    fs::create_directories(outDir, error);
    if (error) {
        err << "pullpour-tool levels: cannot make " << outDir.string() << ": " << error.message() << "\n";
        return 1;
    }
    // The process id keeps runs at the same time apart; a leftover folder with the same id is
    // removed first.
    const fs::path dataDir = fs::temp_directory_path() / ("pullpour-levels-" + std::to_string(getpid()));
    fs::remove_all(dataDir, error);
    int code = 0;
    {
        CommandLine options;
        options.headless = true;
        options.dataDir = dataDir.string();
        options.seed = 7;
        Application app(options);
        SimulatedServices services(app.files(), std::nullopt);
        // The handlers hold a reference to app, so they are replaced with empty ones below, before
        // app is destroyed.
        ScreenRequests::SetHandlers([&app](int width, int height, bool fullScreen) { app.RequestResolution(width, height, fullScreen); },
                                    [&app](int framesPerSecond) { app.RequestFrameRate(framesPerSecond); });
        app.RequestResolution(kWidth, kHeight, false);
        std::string failure;
        auto player = std::make_unique<AutoPlay>(
            ContentSystem::Current().root() / "bots", [&](const std::string& line) {
                out << line << "\n";
                // Failure is recognised by the wording of AutoPlay's report, so this text has to
                // match what it writes. The last such line becomes the reason shown.
                if (line.find("not complete") != std::string::npos) failure = line;
            });
        // The reference is taken before player is moved into the input module, since the loop
        // still asks it whether it is done.
        AutoPlay& autoplay = *player;
        app.runtime().FindModule<InputModule>()->AddSource(std::move(player));
        StartGame(app.runtime(), app.files());

        std::set<std::pair<int, int>> shot, expected;
        const Level* seen = nullptr;  // the live copy whose play is being watched
        int playFrames = 0;
        for (int64_t frame = 0; frame < kFrameLimit && !autoplay.done(); ++frame) {
            app.runtime().Step();
            GamePlay* play = GamePlay::instance();
            const Level* level = play ? play->playingData.level.get() : nullptr;
            if (!level || play->playingData.isBonusLevel) continue;
            const int index = TemplateIndex(*level, play->playingData.levelId);
            // This runs in every frame; the set drops the repeats.
            for (size_t k = 0; k < level->playOptions.size(); ++k) expected.insert({index, static_cast<int>(k)});
            const int option = level->playingId();
            // The range check comes first, so a negative or too large option never indexes
            // playScenes.
            const bool inPlay = option >= 0 && option < static_cast<int>(level->playScenes.size()) &&
                                level->playScenes[option] && level->playScenes[option]->activeInHierarchy() &&
                                play->ingameplayUI && play->ingameplayUI->activeInHierarchy();
            // Leaving play, or a new live copy of the level, starts the count again. The first
            // frame in play only sets seen, so the picture is taken on the 91st frame in a row,
            // when playFrames reaches 90.
            if (!inPlay || level != seen) {
                seen = inPlay ? level : nullptr;
                playFrames = 0;
                continue;
            }
            // The count equals kPlayFrames once per play, so a shorter play gives no picture and
            // its option is reported below unless another play shows it.
            if (++playFrames != kPlayFrames || shot.count({index, option})) continue;
            const fs::path file = outDir / FileName(index, option);
            RenderModule& render = *RenderModule::Current();
            // The scene is drawn right before the screenshot, so the picture shows the state after
            // this step.
            render.DrawNow();
            render.display().Screenshot(file);
            out << file.string() << "\n";
            shot.insert({index, option});
        }
        StopGame();
        ScreenRequests::SetHandlers({}, {});
        if (!failure.empty() || !autoplay.succeeded()) {
            err << "pullpour-tool levels: " << (failure.empty() ? "the game never finished every level" : failure) << "\n";
            code = 1;
        }
        for (const auto& [level, option] : expected)
            if (!shot.count({level, option})) {
                err << "pullpour-tool levels: option " << option << " of level " << level << " was never seen in play\n";
                code = 1;
            }
    }
    // The folder is removed after the block above has ended, when the application and its services
    // are gone.
    fs::remove_all(dataDir, error);
    return code;
}
