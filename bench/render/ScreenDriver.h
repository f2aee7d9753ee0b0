#pragma once
// Plays the game headless at 1080×1920 from a fresh data folder and brings it to one of the main
// screens the way a player gets there, so a benchmark can draw that screen frame after frame.
// The last frames before the screen is handed over are drawn too, as a window draws every frame.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/app/Application.h"
#include "platform/sdk/SimulatedServices.h"

namespace renderbench {

enum class Screen { Home, Options, InPlay, Result };

class ScreenDriver {
public:
    explicit ScreenDriver(Screen screen);  // throws std::runtime_error when the screen never shows
    ~ScreenDriver();
    ScreenDriver(const ScreenDriver&) = delete;
    ScreenDriver& operator=(const ScreenDriver&) = delete;

    void StepFrame();  // one game frame; headless it draws nothing
    void DrawFrame();  // the frame drawn at the phone's size

private:
    static engine::CommandLine Options(const std::filesystem::path& dataDir);
    void WaitFor(const std::string& what, const std::function<bool()>& ready);

    std::filesystem::path dataDir_;
    engine::Application app_;
    engine::SimulatedServices services_;
};

}  // namespace renderbench
