// pullpour: the game.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "gameflow/GameStartup.h"
#include "gameflow/ScreenRequests.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"

// Exit codes: 2 for arguments that do not parse, 0 after printing the help, 1 when an exception
// ends the game, and otherwise what Run returns. Arguments are handled before the Application
// exists, so a bad one or a help request starts nothing.
int main(int argc, char** argv) {
    engine::CommandLine options;
    try {
        // Skips argv[0], the program's name.
        options = engine::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const engine::CommandLineError& e) {
        std::cerr << "pullpour: " << e.what() << "\n" << engine::CommandLine::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << engine::CommandLine::Usage();
        return 0;
    }
    try {
        engine::Application app(options);
        // The handlers hold a reference to app, a local of this block, so they have to be cleared
        // once the game is over.
        ScreenRequests::SetHandlers(
            [&app](int width, int height, bool fullScreen) { app.RequestResolution(width, height, fullScreen); },
            [&app](int framesPerSecond) { app.RequestFrameRate(framesPerSecond); });
        // A scene of its own replaces the start-up scene; the save store is needed either way.
        StartGame(app.runtime(), app.files(), !options.scene);
        int code = app.Run();
        StopGame();
        ScreenRequests::SetHandlers({}, {});
        return code;
    } catch (const std::exception& e) {
        StopGame();
        ScreenRequests::SetHandlers({}, {});
        engine::Log::Error(std::string("pullpour cannot go on: ") + e.what());
        return 1;
    }
}
