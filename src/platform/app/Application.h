#pragma once
// Application: the process around the runtime — data folder, log file, settings store, the
// frame clock for the mode, and the frame loop until quit or the frame budget.
#include <memory>
#include <string>

#include "platform/app/CommandLine.h"
#include "platform/core/Runtime.h"
#include "platform/render/WindowFrontEnd.h"
#include "platform/sdk/SimulatedAds.h"
#include "platform/store/Files.h"
#include "platform/store/PlayerSettings.h"

namespace engine {

class Application {
public:
    explicit Application(const CommandLine& options);  // throws FileError/StoreError with the path
    ~Application();

    Runtime& runtime() { return *runtime_; }
    Files& files() { return *files_; }
    PlayerSettings& settings() { return *settings_; }
    bool headless() const { return headless_; }
    SimulatedAds& ads() { return *ads_; }  // the installed advert SDKs; the game uses MediationAds::Current() etc.
    const std::string& topSortingLayer() const { return topSortingLayer_; }  // where overlays over the game draw
    int Run();  // frames until Quit or the --frames budget; the exit code

    /// The game's rendering resolution becomes the drawable's logical size; full screen only
    /// with --fullscreen. Headless the offscreen target takes that size.
    void RequestResolution(int width, int height, bool fullScreen);
    void RequestFrameRate(int framesPerSecond);  // the window's frame pacing

private:
    CommandLine options_;
    bool headless_;
    std::string topSortingLayer_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<PlayerSettings> settings_;
    std::unique_ptr<SimulatedAds> ads_;  // outlives the runtime, whose objects hold its adverts and subscriptions
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<WindowFrontEnd> frontEnd_;  // gone before the runtime it added modules to
};

}  // namespace engine
