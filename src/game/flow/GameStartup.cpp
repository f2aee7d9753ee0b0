#include "game/flow/GameStartup.h"

#include <stdexcept>

#include "game/flow/SaveLoadSystem.h"
#include "platform/content/SceneManager.h"

void StartGame(engine::Runtime& runtime, engine::Files& dataFolder, bool loadStartUpScene) {
    SaveLoadSystem::SetDataFolder(&dataFolder);
    if (!loadStartUpScene) return;
    engine::SceneManager* scenes = runtime.FindModule<engine::SceneManager>();
    if (!scenes) throw std::logic_error("the runtime has no scene manager; install the content system first");
    scenes->LoadScene(0);
}

void StopGame() { SaveLoadSystem::SetDataFolder(nullptr); }
