/*
 * Brings the game to a playable level and finds where to touch it. The constructor starts the
 * application and steps frames until option 0's play scene is active; level and FirstPress rely on
 * it having succeeded. FirstPress reads the level's bot script and turns a pressed object into a
 * screen point. The destructor undoes the start, including the start request.
 */
#include "HeadlessLevel.h"

#include <unistd.h>

#include <stdexcept>

#include "game/RegisterGameTypes.h"
#include "game/flow/DirectStart.h"
#include "game/flow/GamePlay.h"
#include "game/flow/GameStartup.h"
#include "game/flow/Level.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/TemplateStore.h"
#include "tools/LevelBot.h"
#include "tools/LevelBotScript.h"

using namespace engine;

namespace {
constexpr int kFramesToPlay = 3000;   // start-up, loading and the level's build
constexpr int kSettleFrames = 120;    // the fade clears and the bodies come to rest
}  // namespace

HeadlessLevel::HeadlessLevel(int templateIndex) : templateIndex_(templateIndex), dataDir_(FreshDataDir()) {
    RegisterGameTypes();
    CommandLine options;
    options.headless = true;
    options.dataDir = dataDir_.string();
    options.seed = 7;
    app_.emplace(options);
    DirectStart::Request(DirectStartRequest{templateIndex, 0});
    StartGame(runtime(), app_->files());
    // Each link of this chain may still be null or empty while the game starts, so all are checked
    // before every frame; playScenes[0] is option 0's scene.
    auto inPlay = [] {
        GamePlay* play = GamePlay::instance();
        const Level* level = play ? play->playingData.level.get() : nullptr;
        return level && !level->playScenes.empty() && level->playScenes[0] && level->playScenes[0]->activeInHierarchy();
    };
    for (int frame = 0; frame < kFramesToPlay && !inPlay(); ++frame) runtime().Step();
    // The loop ends on success or after 3000 frames, so the condition is tested again to tell the
    // two apart.
    if (!inPlay()) throw std::runtime_error("level template " + std::to_string(templateIndex) + " never came into play");
    runtime().RunFrames(kSettleFrames);
}

HeadlessLevel::~HeadlessLevel() {
    // The game stops while the application still exists, and the data folder goes only after the
    // application that was given it.
    StopGame();
    DirectStart::Request(std::nullopt);
    app_.reset();
    std::filesystem::remove_all(dataDir_);
}

Level& HeadlessLevel::level() const { return *GamePlay::instance()->playingData.level; }

Vec2 HeadlessLevel::FirstPress() {
    ContentSystem& content = *app_->runtime().FindModule<ContentSystem>();
    const Level& live = level();
    const std::string path = content.templates().PathOf(GamePlay::instance()->allLevels.at(templateIndex_)->sceneObject());
    const LevelBotScript script = LevelBotScript::Load(LevelBotScript::FileFor(content.root() / "bots", path), path);
    for (const OptionScript& option : script.options) {
        if (option.option != 0) continue;
        for (const BotAction& action : option.actions) {
            if (action.kind != BotAction::Kind::Press) continue;
            // Presses that name no object, or whose object is not found or has no screen point,
            // are passed over; the first that resolves wins.
            const SceneObject* target = action.target.object.empty() ? nullptr : live.sceneObject().FindChild(action.target.object);
            if (const auto point = target ? LevelBot::ScreenPoint(*target) : std::nullopt) return *point;
        }
    }
    throw std::runtime_error(path + ": option 0's bot presses no object of the level");
}

int HeadlessLevel::LevelCount() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PP_CONTENT_DIR) / "levels"))
        if (entry.path().filename().string().starts_with("level_") && entry.path().extension() == ".json") ++count;
    return count;
}

std::filesystem::path HeadlessLevel::FreshDataDir() {
    // The counter separates folders within a process and the process id those of running
    // processes: process 4120 gets pp_bench_frame_4120_0, then pp_bench_frame_4120_1.
    static int made = 0;
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("pp_bench_frame_" + std::to_string(getpid()) + "_" + std::to_string(made++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
