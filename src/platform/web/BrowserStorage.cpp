#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

namespace engine {

// The function itself lives in data_folder.js, next to the mount it writes back.
EM_JS(void, pp_persist_data_folder, (), { Module.ppPersistDataFolder(); });

void BrowserStorage::Persist() { pp_persist_data_folder(); }

}  // namespace engine
