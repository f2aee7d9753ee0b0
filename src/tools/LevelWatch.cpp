/*
 * Rebuilds the running level when a file it is built from is saved. Each Update polls the watcher,
 * Note keeps the changes that concern files_ and sets due_, and Rebuild loads the template, hands
 * it to GamePlay and plays it again. WatchFolders renews files_ after each attempt, so the next
 * save is matched against what the level names by then.
 */
#include "tools/LevelWatch.h"

#include <algorithm>
#include <exception>

#include "game/flow/GamePlay.h"
#include "game/flow/Level.h"
#include "game/flow/LevelOption.h"
#include "platform/content/ContentDependencies.h"
#include "platform/content/ContentRefresh.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/RenderModule.h"
#include "platform/watch/ErrorOverlay.h"

using namespace engine;

LevelWatch& LevelWatch::Create(Runtime& runtime, ContentSystem& content, int templateIndex, std::string templatePath,
                               ErrorOverlay& overlay) {
    SceneObject& object = runtime.CreateObjectIn(runtime.persistentScene(), "Level Watch");
    LevelWatch& watch = object.AddComponent<LevelWatch>();
    watch.content_ = &content;
    watch.overlay_ = &overlay;
    watch.watcher_ = std::make_unique<FileWatcher>();
    watch.templateIndex_ = templateIndex;
    watch.templatePath_ = std::move(templatePath);
    // WatchFolders reads content_, watcher_ and templatePath_, so they have to be set before this
    // call.
    watch.WatchFolders(false);
    Log::Info("watching " + std::to_string(watch.files_.size()) + " files of " + watch.templatePath_);
    return watch;
}

void LevelWatch::WatchFolders(bool keepOld) {
    std::vector<std::string> files = ContentDependencies(content_->root(), templatePath_ + ".json");
    if (keepOld) {
        // A file that does not parse names nothing: what it named is still the level's until a save loads.
        files.insert(files.end(), files_.begin(), files_.end());
        // unique drops only neighbouring duplicates, hence the sort first.
        std::sort(files.begin(), files.end());
        files.erase(std::unique(files.begin(), files.end()), files.end());
    }
    files_ = std::move(files);
    // Folders are watched, not files, so notices for unrelated files arrive too; Note filters them
    // by files_.
    for (const std::string& file : files_) watcher_->Watch((content_->root() / file).parent_path());
}

void LevelWatch::Note(const std::vector<std::filesystem::path>& changed) {
    // lexically_relative works on the text of the paths alone, so the root is made absolute and
    // normal first. With the root /game/content, /game/content/levels/level_01.json becomes
    // levels/level_01.json, the form files_ holds.
    const std::filesystem::path root = std::filesystem::absolute(content_->root()).lexically_normal();
    for (const std::filesystem::path& file : changed) {
        const std::string relative = file.lexically_relative(root).generic_string();
        if (std::find(files_.begin(), files_.end(), relative) == files_.end()) continue;
        changed_.insert(relative);
        due_ = true;
    }
}

void LevelWatch::Update() {
    Note(watcher_->Poll());
    // A save that comes while there is no GamePlay stays due and is handled once there is one.
    if (due_ && GamePlay::instance()) Rebuild();
}

void LevelWatch::Rebuild() {
    // Cleared before the attempt, so a file that does not load is tried once and not again in
    // every frame; the next save sets it again.
    due_ = false;
    GamePlay& play = *GamePlay::instance();
    Level* running = play.playingData.level.get();
    // The option being played is played again on the rebuilt level; otherwise its option picker.
    const bool inPlay = running && play.ingameplayUI && play.ingameplayUI->activeSelf();
    const int option = inPlay ? running->playingId() : -1;

    Level* fresh = nullptr;
    {
        ContentRefresh refresh(*content_, files_);
        try {
            fresh = content_->templates().Load(templatePath_).root()->GetComponent<Level>();
            if (!fresh) throw std::runtime_error(templatePath_ + ".json: its root has no Level component");
        } catch (const std::exception& e) {
            Log::Warning(std::string("the saved level does not load; it runs as it was: ") + e.what());
            overlay_->Show(templatePath_ + " does not load; the level runs as it was", {e.what()});
            // What it names may have changed even so: a new picture's folder is watched from now.
            WatchFolders(true);
            return;
        }
        refresh.Keep();
    }
    overlay_->Hide();
    // The window keeps its pictures' textures by file; saved ones are read again when next drawn.
    if (RenderModule* render = RenderModule::Current())
        for (const std::string& file : changed_) render->textures().Forget(content_->root() / file);
    // A failed load returns before this line, so files saved during failed attempts stay in the
    // set and their textures are forgotten at the next load that succeeds.
    changed_.clear();
    WatchFolders(false);
    // PlayTemplate takes only the index, so the new template has to be in place before it runs.
    play.ReplaceTemplate(templateIndex_, *fresh);
    if (!play.PlayTemplate(templateIndex_)) return;
    ++rebuilds_;
    Log::Info("rebuilt " + templatePath_ + (option >= 0 ? " in option " + std::to_string(option) : " at its option picker"));
    Level& rebuilt = *play.playingData.level;
    // The save may have removed the option: if option 2 was being played and the level now has
    // two, 2 < 2 fails and the level stays at its picker.
    if (option >= 0 && option < static_cast<int>(rebuilt.playOptions.size()) && rebuilt.playOptions[option])
        rebuilt.playOptions[option]->Click();
}
