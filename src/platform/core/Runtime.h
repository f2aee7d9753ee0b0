#pragma once
// Runtime: owns the scenes, runs the lifecycle and the frame, and hosts the runtime modules.
// One Runtime is current per process (Runtime::Current()); game code reaches it through the
// free functions at the bottom of this header.
//
// One frame: posted calls; input; clocks; Start; fixed steps (FixedUpdate, fixed-step routines,
// physics and its callbacks); pointer events; Update, routines, scheduled calls, tweens,
// LateUpdate; render; deferred destroys. Within a stage, creation order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FrameClock.h"
#include "platform/core/FrameTimeRecord.h"
#include "platform/core/Routine.h"
#include "platform/core/RuntimeModule.h"
#include "platform/core/ScratchStack.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace engine {

class Runtime {
public:
    explicit Runtime(std::unique_ptr<FrameClock> clock = std::make_unique<FixedFrameClock>());
    ~Runtime();  // destroys every scene (OnDisable, OnDestroy) and then the modules
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();    // the live runtime; asserts there is one
    static bool HasCurrent();

    // Modules, called at their frame stages in the order they were added.
    template <class M, class... Args> M& AddModule(Args&&... args);
    template <class M> M* FindModule() const;

    // Scenes.
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }        // roots kept by DontDestroyOnLoad
    Scene& CreateScene(std::string name, int buildIndex, bool live);
    void SetActiveScene(Scene& scene);
    void UnloadScene(Scene& scene);                          // destroys its roots, then the scene, at the end of the frame
    void NotifySceneLoaded(Scene& scene);                    // tells the modules a scene built from content is live
    void MoveToScene(SceneObject& root, Scene& scene);       // a root into another scene; Awake/OnEnable or OnDisable as it goes live or not
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }

    // Objects.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);  // parent's scene, else the active one
    SceneObject& CreateObjectIn(Scene& scene, std::string name);
    void Destroy(Object& object);                            // a scene object or a component; handles read null at once
    void DestroyImmediate(Object& object);                   // authoring operations only
    void DontDestroyOnLoad(SceneObject& object);             // moves its root to the persistent scene

    /// While a BuildScope is open, new objects get no lifecycle calls; when the outermost one
    /// closes, every object built in it that is active gets Awake/OnEnable, depth first.
    class BuildScope {
    public:
        explicit BuildScope(Runtime& runtime);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Runtime& runtime_;
    };

    // Searches over live scenes, creation order, active objects only.
    template <class T> T* FindObjectOfType() const;
    template <class T> std::vector<T*> FindObjectsOfType() const;
    template <class T, class F> void ForEachObjectOfType(F&& f) const;  // f(T&) each, building no list
    SceneObject* Find(std::string_view name) const;          // first active object of that name

    // The frame.
    void Step();                                             // one whole frame
    void RunFrames(int64_t frames);
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    const FrameTimeRecord& frameTimes() const { return frameTimes_; }  // wall time of the frames so far
    /// Frames of a fixed length (headless, tests) stand for their time whatever the wall clock
    /// did, and runs repeat exactly: a frame that needs work of another thread waits for it
    /// (recording the wait with Waited). With the wall clock it looks again on a later frame.
    bool fixedClock() const { return clock_->fixed(); }
    void Waited(FrameTimeRecord::Clock::duration blocked) { frameTimes_.Waited(blocked); }
    /// The last frame in which an object or a component was created, started or destroyed, or a
    /// loaded scene went live: frames soon after it may allocate.
    int64_t lastBuildFrame() const { return lastBuildFrame_; }
    uint64_t scheduledCallsRun() const { return scheduledCallsRun_; }  // Invoke calls made so far

    // Routines (owned by components) and scheduled calls.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines(Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    void Invoke(Component& owner, std::string key, float delay, std::function<void()> call);
    void CancelInvoke(Component& owner, std::string_view key);  // empty key: all of the owner's
    bool IsInvoking(const Component& owner, std::string_view key) const;

    // Used by SceneObject and Component.
    void AttachComponent(SceneObject& object, Component& component, uint32_t hooks);
    void OnActiveChanged(SceneObject& object, bool nowActive);
    void OnEnabledChanged(Component& component, bool nowEnabled);
    void NotifyChanged(SceneObject& object, uint32_t changes);
    RoutineTask* FindTask(uint64_t id) const;

private:
    struct ScheduledCall;

    void Activate(SceneObject& root);
    void Deactivate(SceneObject& root);
    void CallAwakeAndEnable(Component& c);
    void CallDisable(Component& c);
    void KillRoutinesOf(Component& c);
    void MarkDestroyed(SceneObject& object);
    void FinishDestroys();
    void DeleteObject(SceneObject& object);
    void DeleteComponent(Component& component);
    void CompactLists();
    void MarkBuilt();
    void RunStarts();
    void RunFixedSteps();
    void RunStage(std::vector<Component*>& list, void (Component::*hook)(), const char* name);
    void ResumeRoutines(bool fixedStep);
    void RunScheduledCalls();
    void Resume(RoutineTask& task);
    bool WaitOver(const RoutineTask& task, bool fixedStep) const;
    template <class F> void Guarded(Component& c, const char* what, F&& f);
    template <class F> void CallModules(FrameStage stage, F&& call);

    std::unique_ptr<FrameClock> clock_;
    std::vector<std::unique_ptr<RuntimeModule>> modules_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;

    uint64_t nextCreationIndex_ = 1;
    std::vector<Component*> allComponents_;
    std::vector<Component*> fixedList_, updateList_, lateList_, pendingStart_, startBatch_;
    ScratchStack<Ref<SceneObject>> objectScratch_;   // snapshots of a subtree being switched on or off
    ScratchStack<Ref<Component>> componentScratch_;  // and of each object's components
    bool listsHaveHoles_ = false;

    int buildDepth_ = 0;
    std::vector<SceneObject*> built_;

    std::vector<SceneObject*> pendingObjectDestroys_;
    std::vector<Component*> pendingComponentDestroys_;
    std::vector<Scene*> pendingSceneUnloads_;

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    uint64_t nextRoutineId_ = 1;
    std::vector<std::unique_ptr<ScheduledCall>> calls_;
    std::vector<ScheduledCall*> dueCalls_;  // this frame's due calls, kept for its room
    uint64_t nextCallOrder_ = 0;

    FrameTimeRecord frameTimes_;
    int64_t lastBuildFrame_ = 0;
    uint64_t scheduledCallsRun_ = 0;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    Runtime* previous_ = nullptr;
};

/// The state of one started routine.
struct RoutineTask {
    uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitSpec wait;
    bool running = false;
    bool killed = false;
    bool finished = false;
};

template <class M, class... Args>
M& Runtime::AddModule(Args&&... args) {
    auto module = std::make_unique<M>(std::forward<Args>(args)...);
    M& ref = *module;
    modules_.push_back(std::move(module));
    return ref;
}

template <class M>
M* Runtime::FindModule() const {
    for (const auto& m : modules_)
        if (auto* found = dynamic_cast<M*>(m.get())) return found;
    return nullptr;
}

template <class T>
T* Runtime::FindObjectOfType() const {
    for (Component* c : allComponents_)
        if (c && !c->IsDestroyed() && c->sceneObject().activeInHierarchy())
            if (auto* t = c->template As<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType() const {
    std::vector<T*> found;
    ForEachObjectOfType<T>([&found](T& t) { found.push_back(&t); });
    return found;
}

template <class T, class F>
void Runtime::ForEachObjectOfType(F&& f) const {
    for (Component* c : allComponents_)
        if (c && !c->IsDestroyed() && c->sceneObject().activeInHierarchy())
            if (auto* t = c->template As<T>()) f(*t);
}

// The game's view of the current runtime.
inline SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr) {
    return Runtime::Current().CreateObject(std::move(name), parent);
}
inline void Destroy(Object& object) { Runtime::Current().Destroy(object); }
inline void Destroy(Object* object) { if (object) Runtime::Current().Destroy(*object); }
inline void DestroyImmediate(Object& object) { Runtime::Current().DestroyImmediate(object); }
inline void DontDestroyOnLoad(SceneObject& object) { Runtime::Current().DontDestroyOnLoad(object); }
template <class T> T* FindObjectOfType() { return Runtime::Current().FindObjectOfType<T>(); }
template <class T> std::vector<T*> FindObjectsOfType() { return Runtime::Current().FindObjectsOfType<T>(); }
inline void Invoke(Component& owner, std::string key, float delay, std::function<void()> call) {
    Runtime::Current().Invoke(owner, std::move(key), delay, std::move(call));
}
inline void CancelInvoke(Component& owner, std::string_view key = {}) { Runtime::Current().CancelInvoke(owner, key); }
inline bool IsInvoking(const Component& owner, std::string_view key) { return Runtime::Current().IsInvoking(owner, key); }

}  // namespace engine
