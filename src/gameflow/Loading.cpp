/*
 * Logs a line and asks the scene manager for scene 1 asynchronously; nothing here waits for the
 * load to finish.
 */
#include "gameflow/Loading.h"

#include "platform/content/SceneManager.h"
#include "platform/content/TypeRegistration.h"
#include "platform/core/Log.h"

void Loading::_loadData() {
    engine::Log::Info("loading the play scene");
    engine::SceneManager::Current().LoadSceneAsync(1);
}

void Loading::Reflect(engine::TypeBuilder<Loading>& t) { t.Method("_loadData", &Loading::_loadData); }

PP_REGISTER_TYPE(Loading, "Loading", engine::Behaviour);
