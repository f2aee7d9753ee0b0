/*
 * Switches scenes at the end of a frame, from a tree built beforehand in staging. A synchronous
 * load builds its tree during the call and parks it in waiting_; an asynchronous one keeps a
 * ScenePrefetch in async_, which FinishFrame moves on by at most one step per frame. Both end in
 * Replace, which tears down the old scenes and moves the tree into a new one. Starting a load
 * cancels the pending one, so waiting_ and async_ are not both set. Readers no longer needed sit
 * in retired_ until their threads have ended.
 */
#include "platform/content/SceneManager.h"

#include <cassert>

#include "platform/content/ContentSystem.h"
#include "platform/content/ValueError.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace engine {

SceneManager& SceneManager::Current() {
    auto* scenes = Runtime::Current().FindModule<SceneManager>();
    assert(scenes && "the runtime has no SceneManager; add one with ContentSystem::Install");
    return *scenes;
}

std::filesystem::path SceneManager::SceneFile(int buildIndex) const {
    return content_.root() / "scenes" / (std::to_string(buildIndex) + ".json");
}

Scene& SceneManager::GetActiveScene() const { return content_.runtime().activeScene(); }

void SceneManager::LoadScene(int buildIndex) {
    // Loading comes before CancelWaiting, so when a bad file throws here the load already pending
    // survives.
    ContentDocument document = content_.LoadDocument(SceneFile(buildIndex));
    CancelWaiting();
    waiting_ = Waiting{document.root, std::to_string(buildIndex), buildIndex};
}

void SceneManager::LoadSceneFile(const std::filesystem::path& file) {
    ContentDocument document = content_.LoadDocument(file);
    CancelWaiting();
    waiting_ = Waiting{document.root, file.stem().string(), -1};
}

// In Thread mode the reader starts inside the ScenePrefetch constructor, so this returns without
// having parsed the file. A bad file is therefore reported through the operation, not thrown from
// here.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    CancelWaiting();
    auto operation = std::make_shared<AsyncOperation>();
    std::filesystem::path file = SceneFile(buildIndex);
    auto files = std::make_unique<ScenePrefetch>(ScenePrefetch::kOffTheFrame, content_.root(), file, content_.Label(file));
    async_ = AsyncLoad{operation, file, buildIndex, std::move(files), nullptr, 0, nullptr};
    return operation;
}

void SceneManager::CancelWaiting() {
    if (waiting_ && waiting_->root) content_.runtime().Destroy(*waiting_->root);
    waiting_.reset();
    if (!async_) return;
    if (async_->built) content_.runtime().Destroy(*async_->built);
    // The operation and label are copied out because async_.reset() destroys the AsyncLoad holding
    // them. Finish comes last, when no load is pending any more.
    auto operation = async_->operation;
    std::string file = content_.Label(async_->file);
    Retire(std::move(async_->files));
    async_.reset();
    operation->Finish(ContentError(file, "", "", "replaced by a later scene load"));
}

void SceneManager::FinishFrame() {
    // Destroying a ScenePrefetch joins its thread, so those still freeing their data are kept for
    // a later frame.
    std::erase_if(retired_, [](const std::unique_ptr<ScenePrefetch>& files) { return files->Retired(); });
    if (waiting_) {
        // Moved out before Replace, so a load requested while the scenes are being switched lands
        // in an empty waiting_ and is handled by the next FinishFrame. A tree destroyed in the
        // meantime leaves a null root, and no switch happens.
        Waiting waiting = std::move(*waiting_);
        waiting_.reset();
        if (waiting.root) Replace(*waiting.root, waiting.name, waiting.buildIndex);
    } else if (async_) {
        Advance(*async_);
    }
}

void SceneManager::Advance(AsyncLoad& load) {
    // Steps: read the file, each template it names, build, switch. A step whose files are not
    // read yet waits for a later frame, or with a fixed clock for the reader.
    Runtime& runtime = content_.runtime();
    // With a fixed clock the reads block, so the frame on which a step completes does not depend
    // on disk speed; the blocked time is passed to runtime.Waited.
    const bool wait = runtime.fixedClock();
    ScenePrefetch::Clock::duration waited{};
    // A lambda and not a value, because named() is valid only once the scene has been read. With 2
    // templates there are 5 steps: progress goes 1/5 after the file, 2/5 and 3/5 after the
    // templates, 4/5 after the build, and the switch finishes it.
    auto steps = [&] { return static_cast<float>(load.files->named().size() + 3); };
    try {
        if (!load.json) {
            load.json = load.files->Scene(wait, waited);
            runtime.Waited(waited);
            if (load.json) load.operation->Advance(1 / steps());
            return;
        }
        if (load.loaded < load.files->named().size()) {
            const std::vector<ScenePrefetch::Part>* group = load.files->Group(load.loaded, wait, waited);
            runtime.Waited(waited);
            if (!group) return;
            // The order within a group matters: inner templates precede those that contain them.
            // The try is inside the loop so that one bad name does not keep the rest of the group
            // from loading.
            for (const ScenePrefetch::Part& part : *group) {
                try {
                    if (part.json)
                        content_.templates().Load(part.path, *part.json);
                    else
                        content_.templates().Load(part.path);
                } catch (const ValueError&) {
                    // A bad name: building the file reports it with the object and field that use it.
                }
            }
            ++load.loaded;
            load.operation->Advance((1 + load.loaded) / steps());
            return;
        }
        if (!load.built) {
            // load.json points into load.files, so the files must not be retired before this build
            // is over.
            load.built = content_.BuildStaged(*load.json, content_.Label(load.file)).root;
            load.operation->Advance((steps() - 1) / steps());
            return;
        }
    } catch (const ContentError& e) {
        Log::Error("scene load failed: " + std::string(e.what()));
        // load refers to the contents of async_ and is gone after the reset, hence the copy of the
        // operation.
        auto operation = load.operation;
        Retire(std::move(load.files));
        async_.reset();
        operation->Finish(e);
        return;
    }
    // async_ is emptied before Replace so that a load started during the switch is not wiped out
    // afterwards. The operation finishes after Replace, when the new scene is already active.
    AsyncLoad done = std::move(load);
    async_.reset();
    Retire(std::move(done.files));
    if (done.built) Replace(*done.built, std::to_string(done.buildIndex), done.buildIndex);
    done.operation->Finish(std::nullopt);
}

void SceneManager::Retire(std::unique_ptr<ScenePrefetch> files) {
    files->Retire();
    retired_.push_back(std::move(files));
}

// The old roots are destroyed first, then the new scene is created and made active, and only then
// are the old scenes unloaded, so there is an active scene to take over. The persistent scene is
// left out and keeps its objects.
void SceneManager::Replace(SceneObject& root, const std::string& name, int buildIndex) {
    Runtime& runtime = content_.runtime();
    std::vector<Scene*> old;
    for (const auto& scene : runtime.scenes())
        if (scene->isLive() && scene.get() != &runtime.persistentScene()) old.push_back(scene.get());
    for (Scene* scene : old) {
        // Iterates over a copy because destroying roots changes scene->roots(). Refs are used
        // since destroying one root may also destroy another, which the check below then skips.
        std::vector<Ref<SceneObject>> roots;
        for (const auto& r : scene->roots()) roots.emplace_back(r.get());
        for (auto& r : roots)
            if (r) runtime.DestroyImmediate(*r);
    }
    Scene& scene = runtime.CreateScene(name, buildIndex, true);
    runtime.SetActiveScene(scene);
    for (Scene* s : old) runtime.UnloadScene(*s);
    runtime.MoveToScene(root, scene);
    runtime.NotifySceneLoaded(scene);
}

}  // namespace engine
