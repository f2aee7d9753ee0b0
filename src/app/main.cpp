// pullpour: the game.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    engine::CommandLine options;
    try {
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
        return app.Run();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("pullpour cannot go on: ") + e.what());
        return 1;
    }
}
