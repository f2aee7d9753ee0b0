/*
 * Gets the save store ready before any scene is requested: leftover temporary files are cleared,
 * the store receives its folder, and only then is scene 0 loaded. StopGame detaches the folder
 * again.
 */
#include "game/flow/GameStartup.h"

#include <stdexcept>
#include <string>

#include "game/flow/SaveLoadSystem.h"
#include "platform/content/SceneManager.h"
#include "platform/core/Log.h"

void StartGame(engine::Runtime& runtime, engine::Files& dataFolder, bool loadStartUpScene,
               engine::DurableWriter::Mode writes) {
    try {
        if (int removed = dataFolder.RemoveStaleTemporaries())
            engine::Log::Info("removed " + std::to_string(removed) + " temporary files that interrupted writes left in " +
                              dataFolder.root().string());
    } catch (const engine::FileError& error) {
        // A failed clean-up is only logged, so a file error here doesn't stop the game from
        // starting.
        engine::Log::Warning(error.what());
    }
    SaveLoadSystem::SetDataFolder(&dataFolder, writes);
    if (!loadStartUpScene) return;
    engine::SceneManager* scenes = runtime.FindModule<engine::SceneManager>();
    if (!scenes) throw std::logic_error("the runtime has no scene manager; install the content system first");
    scenes->LoadScene(0);
}

void StopGame() { SaveLoadSystem::SetDataFolder(nullptr); }
