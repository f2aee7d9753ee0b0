/*
 * Builds the process around the runtime and then drives it frame by frame. The constructor goes
 * from data folder, log and settings to the clock, the modules, the window front end, the adverts
 * and last the content, because later steps use earlier ones. Run steps the runtime until a quit
 * is requested or the frame budget is spent, and the destructor takes the parts down in a fixed
 * order. headless_ is settled at construction and decides the clock, the audio output and whether
 * there is a window.
 */
#include "platform/app/Application.h"

#include "platform/audio/AudioModule.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/InputModule.h"
#include "platform/physics/ColliderPointerModule.h"
#include "platform/physics/PhysicsLayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Display.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SortingLayerTable.h"
#include "platform/render/WindowFrontEnd.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/SimulatedAdsModule.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiModule.h"

#ifdef __EMSCRIPTEN__
#include "platform/store/DurableWrites.h"
#include "platform/web/BrowserMainLoop.h"
#include "platform/web/BrowserStorage.h"
#endif

namespace engine {

namespace {
constexpr int64_t kScreenshotFrames = 60;  // a second of play when only a picture is asked for
constexpr uint32_t kDefaultSeed = 5489;     // the random generator's own default, so runs without --seed repeat
}  // namespace

Application::Application(const CommandLine& options)
    : options_(options), headless_(options.headless || !Display::DisplayAvailable()) {
#ifdef __EMSCRIPTEN__
    DurableWrites::SetListener([] { BrowserStorage::Persist(); });
#endif
    files_ = std::make_unique<Files>(options.dataDir ? std::filesystem::path(*options.dataDir) : Files::DefaultDataFolder());
    // Neither a log nor a store that cannot be written there keeps the game from starting.
    try {
        Log::SetFile(files_->Resolve(Log::FileName));
    } catch (const std::runtime_error& error) {
        Log::Warning(std::string("Cannot open the log file ") + error.what() + "; logging to stderr only");
    }
    settings_ = PlayerSettings::OpenOrKeepInMemory(files_->Join("settings.db"), DurableWriter::kOffTheFrame);
    PlayerSettings::SetCurrent(settings_.get());
    if (options.seed) Random::Seed(*options.seed);

    std::unique_ptr<FrameClock> clock;
    if (headless_)
        clock = std::make_unique<FixedFrameClock>();
    else
        clock = std::make_unique<RealFrameClock>();
    runtime_ = std::make_unique<Runtime>(std::move(clock));
    runtime_->AddModule<InputModule>();
    const std::filesystem::path contentRoot = options.content ? std::filesystem::path(*options.content) : PP_CONTENT_DIR;
    // Only the file name of the default table is kept and looked up under the content root, so
    // --content switches the layer table together with the scenes. It is loaded before
    // PhysicsWorld is added, which takes the matrix in its settings.
    PhysicsLayerTable layers = PhysicsLayerTable::Load(contentRoot / PhysicsLayerTable::DefaultFile().filename());
    layers.ApplyNames();
    auto& physics = runtime_->AddModule<PhysicsWorld>(PhysicsSettings{.layers = layers.matrix});
    // Takes the physics world by reference, so that module has to be added first.
    runtime_->AddModule<ColliderPointerModule>(physics);
    runtime_->AddModule<UiModule>();
    runtime_->AddModule<TweenManager>();
    auto& audio = runtime_->AddModule<AudioModule>(headless_ ? AudioModule::Output::FrameClock : AudioModule::Output::Device);
    // Closes the output device if one was opened just above: a windowed run with --audio-out
    // records and plays nothing aloud.
    if (options.audioOut) audio.RecordTo(*options.audioOut);
    audio.PrefetchClips(contentRoot / "audio");
    frontEnd_ = std::make_unique<WindowFrontEnd>(*runtime_, !headless_);
    ads_ = std::make_unique<SimulatedAds>(options.ads, options.seed.value_or(kDefaultSeed), headless_);
    runtime_->AddModule<SimulatedAdsModule>(*ads_);
    // The last layer of the table counts as the top one, for the advert overlay below and for
    // callers of topSortingLayer().
    topSortingLayer_ = SortingLayerTable::Read(contentRoot / SortingLayerTable::DefaultFile().filename()).back();
    AdOverlay::Create(*runtime_, ads_->player(), ads_->board(), ads_->consentDialog(), topSortingLayer_, !headless_);
    if (!headless_) ads_->WatchWindow();
    ContentSystem::Install(*runtime_, contentRoot);
    // Loaded last, when the modules, the overlay and the content system are in place.
    if (options.scene) SceneManager::Current().LoadSceneFile(*options.scene);
    Log::Info(std::string("Pull & Pour ") + PP_VERSION + " started " + (headless_ ? "headless" : "windowed") +
              ", data folder " + files_->root().string());
}

Application::~Application() {
    // The order is that of the members in reverse, but written out so that the current settings
    // can be cleared at the right point: after the runtime and its objects are gone, and before
    // the store itself is freed.
    frontEnd_.reset();
    runtime_.reset();
    ads_.reset();
    PlayerSettings::SetCurrent(nullptr);
    settings_.reset();
    // Closed last, so that whatever the teardown above logs can still reach the file.
    Log::CloseFile();
}

void Application::RequestResolution(int width, int height, bool fullScreen) {
    Display& display = frontEnd_->render().display();
    display.SetLogicalSize(width, height);
    // Needs a window, the game's request and the --fullscreen flag together; the log line below
    // repeats the same test.
    if (!headless_ && fullScreen && options_.fullscreen) display.SetFullscreen(true);
    // Comes after the size and full-screen changes, so that it works from the new state.
    frontEnd_->render().UpdateScreenFacts();
    Log::Info("rendering at " + std::to_string(width) + "x" + std::to_string(height) +
              (!headless_ && fullScreen && options_.fullscreen ? ", full screen" : ""));
}

void Application::RequestFrameRate(int framesPerSecond) { frontEnd_->pacer().SetFramesPerSecond(framesPerSecond); }

int Application::Run() {
    // --frames wins, --screenshot alone gives 60, and neither gives -1, which means no limit.
    // --frames 0 is a real budget and runs no frame.
    int64_t budget = options_.frames.value_or(options_.screenshot ? kScreenshotFrames : -1);
#ifdef __EMSCRIPTEN__
    // The browser paces the frames, so the window's pacer never waits here.
    BrowserMainLoop::Start([this, budget] {
        if (runtime_->quitRequested() || (budget >= 0 && Time::frameCount >= budget)) {
            Log::Info("stopped after " + std::to_string(Time::frameCount) + " frames");
            return false;
        }
        runtime_->Step();
        return true;
    });
#else
    while (!runtime_->quitRequested() && (budget < 0 || Time::frameCount < budget)) {
        // The request must go out before the step it is meant for: with a budget of 60 it is made
        // at frameCount 59, ahead of the last Step.
        if (options_.screenshot && Time::frameCount + 1 == budget)
            frontEnd_->render().RequestScreenshot(*options_.screenshot);
        runtime_->Step();
        frontEnd_->EndFrame();
    }
    Log::Info("stopped after " + std::to_string(Time::frameCount) + " frames");
    return 0;
#endif
}

}  // namespace engine
