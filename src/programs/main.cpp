// pullpour: the game.
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/RegisterGameTypes.h"
#include "game/flow/DirectStart.h"
#include "game/flow/GameStartup.h"
#include "game/flow/ScreenRequests.h"
#include "platform/app/Application.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Log.h"
#include "platform/input/InputModule.h"
#include "platform/sdk/SimulatedServices.h"
#include "platform/watch/ErrorOverlay.h"
#include "tools/AutoPlay.h"
#include "tools/LevelChoice.h"
#include "tools/LevelWatch.h"
#include "tools/monkey/Monkey.h"

namespace {

/// The level bots play the level list (or the one level asked for) as the pointer; the run ends
/// when they are through.
AutoPlay& StartAutoPlay(engine::Application& app, std::optional<int> onlyTemplate) {
    engine::Runtime& runtime = app.runtime();
    // The end callback ignores its bool and only quits; main asks the player itself how the run
    // went.
    auto autoplay = std::make_unique<AutoPlay>(
        runtime.FindModule<engine::ContentSystem>()->root() / "bots",
        [](const std::string& line) { std::cout << line << std::endl; },
        [&runtime](bool) { runtime.Quit(); }, onlyTemplate);
    // The reference is taken before the move, after which autoplay can no longer be relied on.
    // main reads the player after Run, so the input module has to keep the source alive until
    // then.
    AutoPlay& player = *autoplay;
    runtime.FindModule<engine::InputModule>()->AddSource(std::move(autoplay));
    return player;
}

/// The random-drag run over the level list (or the one level asked for); the run ends at its
/// first fault or when every level is through.
Monkey& StartMonkey(engine::Application& app, int64_t frames, uint32_t seed, std::optional<int> onlyTemplate) {
    engine::Runtime& runtime = app.runtime();
    auto monkey = std::make_unique<Monkey>(
        runtime.FindModule<engine::ContentSystem>()->root() / "bots", frames, seed,
        [](const std::string& line) { std::cout << line << std::endl; }, [&runtime](bool) { runtime.Quit(); }, onlyTemplate);
    Monkey& player = *monkey;
    runtime.FindModule<engine::InputModule>()->AddSource(std::move(monkey));
    return player;
}

}  // namespace

int main(int argc, char** argv) {
    engine::CommandLine options;
    try {
        // Skips argv[0], the program's own name. A bad command line ends with code 2 before the
        // engine is set up.
        options = engine::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const engine::CommandLineError& e) {
        std::cerr << "pullpour: " << e.what() << "\n" << engine::CommandLine::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << engine::CommandLine::Usage();
        return 0;
    }
    RegisterGameTypes();
    try {
        // app and services live inside the try, so both are already destroyed when the catch block
        // runs. services, made second from app's files, goes first.
        engine::Application app(options);
        engine::SimulatedServices services(app.files(), options.remoteConfig);
        // Both handlers hold app by reference, so the returns below and the catch block clear
        // them; otherwise a later request would reach a destroyed Application.
        ScreenRequests::SetHandlers(
            [&app](int width, int height, bool fullScreen) { app.RequestResolution(width, height, fullScreen); },
            [&app](int framesPerSecond) { app.RequestFrameRate(framesPerSecond); });
        std::optional<LevelChoice> level;
        if (options.level) {
            try {
                // Resolved before StartGame, so a level that cannot be resolved returns 2 with no
                // StopGame to run.
                level = LevelChoice::Resolve(*app.runtime().FindModule<engine::ContentSystem>(), *options.level, options.option);
            } catch (const LevelChoiceError& e) {
                std::cerr << "pullpour: " << e.what() << "\n";
                ScreenRequests::SetHandlers({}, {});
                return 2;
            }
            // The request goes in before StartGame and is withdrawn after the run. A level watch
            // is set up only together with a level.
            DirectStart::Request(DirectStartRequest{level->templateIndex, options.option});
            if (options.watch)
                LevelWatch::Create(app.runtime(), *app.runtime().FindModule<engine::ContentSystem>(), level->templateIndex,
                                   level->templatePath, engine::ErrorOverlay::Create(app.runtime(), app.topSortingLayer()));
        }
        // A scene of its own replaces the start-up scene; the save store is needed either way.
        StartGame(app.runtime(), app.files(), !options.scene, engine::DurableWriter::kOffTheFrame);
        // An empty optional lets a bot play the whole level list; with a level chosen, it plays
        // that template alone.
        const std::optional<int> onlyTemplate = level ? std::optional<int>(level->templateIndex) : std::nullopt;
        AutoPlay* autoplay = options.autoplay ? &StartAutoPlay(app, onlyTemplate) : nullptr;
        // Parse must fill options.seed whenever options.monkey is set, because both are
        // dereferenced here.
        Monkey* monkey = options.monkey ? &StartMonkey(app, *options.monkey, *options.seed, onlyTemplate) : nullptr;
        int code = app.Run();
        // A bot's verdict replaces the code from Run: 0 for success, 1 otherwise. With both bots
        // on, the monkey's comes last and stands.
        if (autoplay) {
            if (!autoplay->done()) std::cout << "autoplay stopped before every level was played" << std::endl;
            const engine::FrameTimeRecord& times = app.runtime().frameTimes();
            // Total seconds over frames, in microseconds: 2 s over 400 frames prints 5000.
            std::cout << times.frames() << " frames, " << static_cast<int64_t>(times.totalSeconds() / times.frames() * 1e6)
                      << " us of main-thread time each; " << times.DescribeWorst() << std::endl;
            if (const std::string wait = times.DescribeLongestWait(); !wait.empty()) std::cout << wait << std::endl;
            code = autoplay->succeeded() ? 0 : 1;
        }
        if (monkey) {
            if (!monkey->done()) std::cout << "the monkey stopped before every level was played" << std::endl;
            code = monkey->clean() ? 0 : 1;
        }
        // Runs while app is still alive, since app goes out of scope only on the return.
        StopGame();
        DirectStart::Request(std::nullopt);
        ScreenRequests::SetHandlers({}, {});
        return code;
    } catch (const std::exception& e) {
        // Also reached when the exception came before StartGame, so StopGame has to cope with a
        // game that never started.
        StopGame();
        ScreenRequests::SetHandlers({}, {});
        engine::Log::Error(std::string("pullpour cannot go on: ") + e.what());
        return 1;
    }
}
