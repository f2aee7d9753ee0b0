#pragma once
// The level designer's live reload (pullpour --watch): while the game runs, a save of the level's
// file, of a template it uses or of one of its pictures or sounds rebuilds the level from the
// files within the frame that notices it, at its option picker, or in the option being played.
// The window, the camera, the screens and the settings stay as they are. A save that does not
// load leaves the running level untouched and shows the error over the game until a save loads.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/watch/FileWatcher.h"

namespace engine {
class ContentSystem;
class ErrorOverlay;
class Runtime;
}  // namespace engine

class LevelWatch : public engine::Behaviour {
public:
    /// Watches the folders of every file the template at allLevels[templateIndex] is built from.
    /// Lives in the persistent scene. Throws engine::WatchError when the folders cannot be watched.
    static LevelWatch& Create(engine::Runtime& runtime, engine::ContentSystem& content, int templateIndex,
                              std::string templatePath, engine::ErrorOverlay& overlay);

    void Update() override;  // reads the change notices without waiting; rebuilds when one is the level's

    int rebuilds() const { return rebuilds_; }                    // rebuilds that loaded
    const std::vector<std::string>& files() const { return files_; }  // under the content root

private:
    void Note(const std::vector<std::filesystem::path>& changed);  // those of the level's files wait for the rebuild
    void Rebuild();
    bool due_ = false;  // a save came that no rebuild has tried yet
    void WatchFolders(bool keepOld);  // files_ from the files as they are now, plus the old ones if asked

    engine::ContentSystem* content_ = nullptr;
    engine::ErrorOverlay* overlay_ = nullptr;
    std::unique_ptr<engine::FileWatcher> watcher_;
    int templateIndex_ = 0;
    std::string templatePath_;
    std::vector<std::string> files_;
    std::set<std::string> changed_;  // the level's files saved since the last rebuild that loaded
    int rebuilds_ = 0;
};
