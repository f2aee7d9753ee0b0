#pragma once
// Scenes by build index: content/scenes/0.json is the start-up scene, 1.json the play scene. A
// scene file is one object tree; loading it replaces every root of the live scenes except those
// kept by DontDestroyOnLoad, and its tree becomes the root of a new active scene named after
// the file.
//
// The replacement takes effect at the end of the frame, after that frame's deferred destroys:
// the old roots get OnDisable and OnDestroy, then the new tree gets Awake/OnEnable (depth
// first), and Start at the beginning of the next frame. Called before the first frame, the
// first frame runs on the empty start scene.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/AsyncOperation.h"
#include "platform/content/ContentJson.h"
#include "platform/content/ScenePrefetch.h"
#include "platform/core/Ref.h"
#include "platform/core/RuntimeModule.h"

namespace engine {

class ContentSystem;
class Scene;
class SceneObject;

class SceneManager final : public RuntimeModule {
public:
    explicit SceneManager(ContentSystem& content) : content_(content) {}
    static SceneManager& Current();  // the current runtime's; asserts it was added (ContentSystem::Install)

    /// Builds scenes/N.json now, throwing ContentError for a bad file (the current scene stays);
    /// the switch happens at the end of the frame. A later load replaces a waiting one.
    void LoadScene(int buildIndex);
    void LoadSceneFile(const std::filesystem::path& file);  // the same for any scene file; build index -1
    /// Reads the file and its templates away from the frame (ScenePrefetch), then over the ends
    /// of the following frames builds each template the file names, the file, and switches, one
    /// step per frame once its files are read; the switch and the completion come on a later
    /// frame than the call. A bad file ends it with an error (also logged) and the current scene stays.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    Scene& GetActiveScene() const;

    void FinishFrame() override;

private:
    struct Waiting {
        Ref<SceneObject> root;  // built in the staging scene
        std::string name;
        int buildIndex;
    };
    struct AsyncLoad {
        std::shared_ptr<AsyncOperation> operation;
        std::filesystem::path file;
        int buildIndex;
        std::unique_ptr<ScenePrefetch> files;
        const Json* json = nullptr;  // the file's, once read
        size_t loaded = 0;           // templates of files->named() loaded, one per frame
        Ref<SceneObject> built;
    };

    std::filesystem::path SceneFile(int buildIndex) const;
    void CancelWaiting();
    void Advance(AsyncLoad& load);
    void Replace(SceneObject& root, const std::string& name, int buildIndex);
    void Retire(std::unique_ptr<ScenePrefetch> files);

    ContentSystem& content_;
    std::optional<Waiting> waiting_;
    std::optional<AsyncLoad> async_;
    std::vector<std::unique_ptr<ScenePrefetch>> retired_;  // freeing what they read on their own threads
};

}  // namespace engine
