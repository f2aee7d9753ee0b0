#include "platform/app/Application.h"

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
bool DisplayPresent() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}
}  // namespace

Application::Application(const CommandLine& options)
    : options_(options), headless_(options.headless || !DisplayPresent()) {
    files_ = std::make_unique<Files>(options.dataDir ? std::filesystem::path(*options.dataDir) : Files::DefaultDataFolder());
    Log::SetFile(files_->Resolve(Log::FileName));
    settings_ = std::make_unique<PlayerSettings>(files_->Resolve("settings.db"));
    PlayerSettings::SetCurrent(settings_.get());
    if (options.seed) Random::Seed(*options.seed);
    std::unique_ptr<FrameClock> clock;
    if (headless_)
        clock = std::make_unique<FixedFrameClock>();
    else
        clock = std::make_unique<RealFrameClock>();
    runtime_ = std::make_unique<Runtime>(std::move(clock));
    Log::Info(std::string("Pull & Pour ") + PP_VERSION + " started " + (headless_ ? "headless" : "windowed") +
              ", data folder " + files_->root().string());
}

Application::~Application() {
    runtime_.reset();
    PlayerSettings::SetCurrent(nullptr);
    settings_.reset();
    Log::CloseFile();
}

int Application::Run() {
    int64_t budget = options_.frames.value_or(-1);
    while (!runtime_->quitRequested() && (budget < 0 || Time::frameCount < budget)) runtime_->Step();
    Log::Info("stopped after " + std::to_string(Time::frameCount) + " frames");
    return 0;
}

}  // namespace engine
