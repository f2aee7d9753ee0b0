#pragma once
// The data folder lives in the browser's lasting storage (IndexedDB through Emscripten's IDBFS,
// mounted and read in before the program starts, see data_folder.js). Persist copies the folder
// out; a copy asked for while one is running follows once it ends, so the last write always
// lands.
namespace engine {

class BrowserStorage {
public:
    static void Persist();
};

}  // namespace engine
