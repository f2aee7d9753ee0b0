/*
 * Runs the engine frame and the life of scenes, objects and components. Scenes own root objects,
 * which own their children and components; the component lists are raw pointers beside that
 * ownership and decide the order of calls. Destroying has two phases: handles die and the target
 * is queued at once, while callbacks and freeing wait for FinishDestroys. Deleted components leave
 * null entries in the lists until the end of the frame, so a loop that is walking a list by index
 * keeps its place.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <typeinfo>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Dispatcher.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/internal/RuntimeInternals.h"

namespace engine {

namespace {
Runtime* current = nullptr;
}  // namespace

template <class F>
void Runtime::CallModules(FrameStage stage, F&& call) {
    for (auto& m : modules_) {
        const FrameTimeRecord::ModuleCall began = frameTimes_.BeginModuleCall();
        call(*m);
        frameTimes_.EndModuleCall(*m, stage, began);
    }
}

// previous_ takes the old current before the body replaces it, so runtimes can nest; they have to
// end in reverse order for the destructor to restore the right one.
Runtime::Runtime(std::unique_ptr<FrameClock> clock) : clock_(std::move(clock)), previous_(current) {
    current = this;
    Time::Reset();
    active_ = &CreateScene("Untitled", -1, true);
    persistent_ = &CreateScene("DontDestroyOnLoad", -1, true);
}

// Objects go first, while modules, scenes and current still exist for their OnDisable and
// OnDestroy callbacks. Destroy only queues the roots, so the vectors being walked keep their
// entries.
Runtime::~Runtime() {
    for (auto& scene : scenes_)
        for (auto& root : scene->roots_) Destroy(*root);
    FinishDestroys();
    tasks_.clear();
    calls_.clear();
    scenes_.clear();
    modules_.clear();
    current = previous_;
}

Runtime& Runtime::Current() {
    assert(current && "no engine::Runtime is live");
    return *current;
}

bool Runtime::HasCurrent() { return current != nullptr; }

// ---- scenes and objects ----

void Runtime::MarkBuilt() { lastBuildFrame_ = Time::frameCount; }

Scene& Runtime::CreateScene(std::string name, int buildIndex, bool live) {
    // Each scene has its own allocation, so references to it survive growth of the vector.
    scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex, live));
    return *scenes_.back();
}

void Runtime::SetActiveScene(Scene& scene) { active_ = &scene; }

void Runtime::UnloadScene(Scene& scene) {
    assert(&scene != persistent_);
    for (auto& root : scene.roots_) Destroy(*root);
    // A scene may be listed only once: FinishDestroys frees it at its first entry and would read
    // freed memory at a second.
    if (std::find(pendingSceneUnloads_.begin(), pendingSceneUnloads_.end(), &scene) == pendingSceneUnloads_.end())
        pendingSceneUnloads_.push_back(&scene);
}

SceneObject& Runtime::CreateObject(std::string name, SceneObject* parent) {
    if (!parent) return CreateObjectIn(*active_, std::move(name));
    MarkBuilt();
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject& o = *object;
    o.scene_ = parent->scene_;
    o.parent_ = parent;
    // Inside an open BuildScope the object is only noted in built_; its components get no Awake
    // until the outermost scope closes.
    o.constructing_ = buildDepth_ > 0;
    parent->children_.push_back(std::move(object));
    parent->MarkShapeChanged();
    o.RefreshActiveInHierarchy();
    if (o.constructing_) built_.push_back(&o);
    return o;
}

SceneObject& Runtime::CreateObjectIn(Scene& scene, std::string name) {
    MarkBuilt();
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject& o = *object;
    o.scene_ = &scene;
    o.constructing_ = buildDepth_ > 0;
    scene.roots_.push_back(std::move(object));
    o.RefreshActiveInHierarchy();
    if (o.constructing_) built_.push_back(&o);
    return o;
}

void Runtime::DontDestroyOnLoad(SceneObject& object) { MoveToScene(*object.root(), *persistent_); }

void Runtime::NotifySceneLoaded(Scene& scene) {
    MarkBuilt();
    for (auto& m : modules_) m->OnSceneLoaded(scene);
}

void Runtime::MoveToScene(SceneObject& root, Scene& scene) {
    assert(!root.parent_ && "only a root moves between scenes");
    // Needed for more than speed: with one and the same vector, the push_back below could
    // invalidate the iterator that is erased afterwards.
    if (root.scene_ == &scene) return;
    auto& roots = root.scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == &root; });
    scene.roots_.push_back(std::move(*it));
    roots.erase(it);
    root.VisitDepthFirst([&scene](SceneObject& o) { o.scene_ = &scene; });
    bool was = root.activeInHierarchy_;
    root.RefreshActiveInHierarchy();
    if (was != root.activeInHierarchy_) OnActiveChanged(root, root.activeInHierarchy_);
}

Runtime::BuildScope::BuildScope(Runtime& runtime) : runtime_(runtime) { ++runtime_.buildDepth_; }

// Scopes nest, and only the outermost one activates what was built.
Runtime::BuildScope::~BuildScope() {
    if (--runtime_.buildDepth_ > 0) return;
    // The list is taken out first, so a scope opened by a callback below gathers its own objects.
    std::vector<SceneObject*> built = std::move(runtime_.built_);
    runtime_.built_.clear();
    // Every flag is cleared before the first callback, since Activate skips objects still marked
    // as constructing.
    for (SceneObject* o : built) o->constructing_ = false;
    // Activate from the topmost built objects; their subtrees follow depth first.
    for (SceneObject* o : built) {
        if (o->IsDestroyed()) continue;
        // If A, its child B and B's child C were all built here, B and C find their parent in the
        // list and are passed over; activating A reaches them in its walk.
        bool parentBuilt = o->parent_ && std::find(built.begin(), built.end(), o->parent_) != built.end();
        if (!parentBuilt && o->activeInHierarchy()) runtime_.Activate(*o);
    }
}

// ---- lifecycle ----

void Runtime::AttachComponent(SceneObject& object, Component& c, uint32_t hooks) {
    MarkBuilt();
    c.hooks_ = hooks;
    c.classIndex_ = ComponentTypes::IndexOf(typeid(c));
    c.creationIndex_ = nextCreationIndex_++;
    allComponents_.push_back(&c);
    // The lists keep attach order, which is therefore the order of calls within a stage.
    if (hooks & kHookFixedUpdate) fixedList_.push_back(&c);
    if (hooks & kHookUpdate) updateList_.push_back(&c);
    if (hooks & kHookLateUpdate) lateList_.push_back(&c);
    if (!object.constructing_ && object.activeInHierarchy()) CallAwakeAndEnable(c);
}

// Can be called again at any time: the flags let Awake run once and OnEnable once per enabled
// period. Each flag is set before its callback, so a callback that leads back here does not repeat
// it.
void Runtime::CallAwakeAndEnable(Component& c) {
    if (c.IsDestroyed()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
    }
    // Awake may have destroyed or disabled the component or switched off its object, so everything
    // is asked again.
    if (c.IsDestroyed() || c.enabledCalled_ || !c.enabledSelf() || !c.object_->activeInHierarchy()) return;
    c.enabledCalled_ = true;
    c.object_->CountEnabled(c.hooks_, 1);
    // startPending_ stays set while the component is queued, so switching it off and on before its
    // Start does not queue it twice.
    if (!c.started_ && !c.startPending_) {
        c.startPending_ = true;
        pendingStart_.push_back(&c);
    }
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void Runtime::CallDisable(Component& c) {
    // OnDisable runs only to match an earlier OnEnable, which also keeps the object's enabled
    // counts balanced.
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.object_->CountEnabled(c.hooks_, -1);
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void Runtime::Activate(SceneObject& root) {
    // Snapshot first: callbacks may add, move or switch off objects of this subtree.
    ScratchStack<Ref<SceneObject>>::Lease objects(objectScratch_);
    root.VisitDepthFirst([&](SceneObject& o) { objects->emplace_back(&o); });
    ScratchStack<Ref<Component>>::Lease comps(componentScratch_);
    for (auto& ref : *objects) {
        SceneObject* o = ref;
        // The Ref reads null if an earlier callback destroyed the object, and the object may also
        // have been switched off since the snapshot.
        if (!o || o->constructing_ || !o->activeInHierarchy()) continue;
        comps->clear();
        for (auto& c : o->components_) comps->emplace_back(c.get());
        for (auto& cref : *comps)
            if (Component* c = cref; c && o->activeInHierarchy()) CallAwakeAndEnable(*c);
    }
}

void Runtime::Deactivate(SceneObject& root) {
    ScratchStack<Ref<SceneObject>>::Lease objects(objectScratch_);
    root.VisitDepthFirst([&](SceneObject& o) { objects->emplace_back(&o); });
    ScratchStack<Ref<Component>>::Lease comps(componentScratch_);
    for (auto& ref : *objects) {
        SceneObject* o = ref;
        // An object that is active again by now was switched back on by an earlier callback and is
        // left alone.
        if (!o || o->activeInHierarchy()) continue;
        comps->clear();
        for (auto& c : o->components_) comps->emplace_back(c.get());
        for (auto& cref : *comps)
            if (Component* c = cref) {
                // Switching off an object ends the routines of its components, enabled or not.
                // Disabling a single component goes through OnEnabledChanged, which leaves its
                // routines in place.
                KillRoutinesOf(*c);
                CallDisable(*c);
            }
    }
}

void Runtime::OnActiveChanged(SceneObject& object, bool nowActive) {
    if (object.constructing_) return;
    if (nowActive)
        Activate(object);
    else
        Deactivate(object);
}

void Runtime::OnEnabledChanged(Component& c, bool nowEnabled) {
    c.object_->MarkShapeChanged();
    if (c.IsDestroyed() || c.object_->constructing_ || !c.object_->activeInHierarchy()) return;
    if (nowEnabled)
        CallAwakeAndEnable(c);
    else
        CallDisable(c);
}

void Runtime::NotifyChanged(SceneObject& object, uint32_t changes) {
    for (auto& m : modules_) m->OnObjectChanged(object, changes);
}

// ---- destroying ----

void Runtime::MarkDestroyed(SceneObject& object) {
    // The whole subtree loses its handles at once, so no Ref can reach a child of a destroyed
    // object while its memory waits to be freed.
    object.VisitDepthFirst([this](SceneObject& o) {
        for (auto& c : o.components_) {
            KillRoutinesOf(*c);
            c->ReleaseHandle();
        }
        o.ReleaseHandle();
    });
}

void Runtime::Destroy(Object& target) {
    // Also true for anything below a destroyed object, so nothing is queued twice.
    if (target.IsDestroyed()) return;
    MarkBuilt();
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        object->MarkShapeChanged();
        MarkDestroyed(*object);
        // Only the top object is queued; its children and components are freed with it.
        pendingObjectDestroys_.push_back(object);
    } else if (auto* c = dynamic_cast<Component*>(&target)) {
        c->object_->MarkShapeChanged();
        KillRoutinesOf(*c);
        c->ReleaseHandle();
        pendingComponentDestroys_.push_back(c);
    }
}

// Finishes everything queued so far, not just this target.
void Runtime::DestroyImmediate(Object& target) {
    Destroy(target);
    FinishDestroys();
}

void Runtime::FinishDestroys() {
    // OnDisable and OnDestroy may destroy more; those targets enter the emptied queues and are
    // handled in another pass.
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        auto objects = std::move(pendingObjectDestroys_);
        auto components = std::move(pendingComponentDestroys_);
        pendingObjectDestroys_.clear();
        pendingComponentDestroys_.clear();

        // Drop entries whose object goes anyway with a destroyed ancestor.
        auto coveredByAncestor = [](const SceneObject* o) {
            for (const SceneObject* p = o->parent_; p; p = p->parent_)
                if (p->IsDestroyed()) return true;
            return false;
        };
        // If a child is destroyed and then its parent, both are queued. The child is dropped here,
        // because deleting the parent frees it and its own entry would then dangle.
        std::erase_if(objects, coveredByAncestor);
        std::erase_if(components, [&](Component* c) { return c->object_->IsDestroyed(); });

        std::vector<Component*> dying = components;
        for (SceneObject* o : objects)
            o->VisitDepthFirst([&](SceneObject& d) {
                for (auto& c : d.components_) dying.push_back(c.get());
            });
        // All OnDisable calls come before the first OnDestroy, and both before this batch is
        // freed, so callbacks can still read their dying neighbours.
        for (Component* c : dying) CallDisable(*c);
        for (Component* c : dying)
            if (c->awoken_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });

        for (Component* c : components) DeleteComponent(*c);
        for (SceneObject* o : objects) DeleteObject(*o);
    }
    for (Scene* scene : pendingSceneUnloads_) {
        if (!scene->roots_.empty()) continue;  // something was added to it meanwhile; keep it
        // The pointer is cleared before the scene is freed, and a fresh empty scene takes its
        // place below, because CreateObject dereferences active_ without a check.
        if (active_ == scene) active_ = nullptr;
        std::erase_if(scenes_, [&](const auto& s) { return s.get() == scene; });
    }
    pendingSceneUnloads_.clear();
    if (!active_) active_ = &CreateScene("Untitled", -1, true);
}

void Runtime::DeleteComponent(Component& c) {
    // Entries are nulled, not erased: erasing would shift later components down and make a running
    // stage skip one.
    std::replace(allComponents_.begin(), allComponents_.end(), &c, static_cast<Component*>(nullptr));
    for (auto* list : {&fixedList_, &updateList_, &lateList_, &pendingStart_, &startBatch_})
        std::replace(list->begin(), list->end(), &c, static_cast<Component*>(nullptr));
    listsHaveHoles_ = true;
    auto& comps = c.object_->components_;
    std::erase_if(comps, [&](const auto& p) { return p.get() == &c; });
}

void Runtime::DeleteObject(SceneObject& object) {
    // Unlist every component of the subtree in one pass over the lists, and the subtree's objects
    // from an open build scope, which would otherwise activate them after they are gone.
    std::vector<Component*> gone;
    object.VisitDepthFirst([&](SceneObject& o) {
        for (auto& c : o.components_) gone.push_back(c.get());
        if (buildDepth_ > 0) std::erase(built_, &o);
    });
    if (!gone.empty()) {
        // Sorting once allows a binary search for each list entry, so a large subtree needs a
        // single pass over each list.
        std::sort(gone.begin(), gone.end());
        auto isGone = [&](Component* c) { return c && std::binary_search(gone.begin(), gone.end(), c); };
        for (auto* list : {&allComponents_, &fixedList_, &updateList_, &lateList_, &pendingStart_, &startBatch_})
            std::replace_if(list->begin(), list->end(), isGone, static_cast<Component*>(nullptr));
        listsHaveHoles_ = true;
    }
    auto& siblings = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
    // Ownership is moved out first, so the sibling list is already in order when the subtree is
    // freed at the end of this function.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    siblings.erase(it);
}

void Runtime::CompactLists() {
    // startBatch_ is left out because RunStarts empties it itself. Step calls this after its
    // stages, when none of them is walking a list.
    for (auto* list : {&allComponents_, &fixedList_, &updateList_, &lateList_, &pendingStart_})
        std::erase(*list, static_cast<Component*>(nullptr));
    listsHaveHoles_ = false;
}

SceneObject* Runtime::Find(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (!scene->isLive()) continue;
        for (const auto& root : scene->roots_) {
            std::vector<SceneObject*> stack{root.get()};
            while (!stack.empty()) {
                SceneObject* o = stack.back();
                stack.pop_back();
                // An inactive or destroyed object hides its whole subtree from the search.
                if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
                if (o->name() == name) return o;
                // Pushed in reverse so that the first child is popped first, which gives
                // depth-first order from the top.
                for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
            }
        }
    }
    return nullptr;
}

// ---- the frame ----

void Runtime::Step() {
    FrameTimeRecord& times = frameTimes_;
    // The count is raised further down, after posted work and input, which still see the previous
    // frame's time values.
    times.BeginFrame(Time::frameCount + 1);
    Dispatcher::RunPending();
    times.EndStage(FrameStage::Posted);
    CallModules(FrameStage::Input, [](RuntimeModule& m) { m.ReadInput(); });
    times.EndStage(FrameStage::Input);

    // A long stall is cut short on both clocks: with a maximum of 0.1, a pause of 2 seconds
    // advances unscaled time by 0.1.
    double real = std::min(clock_->NextFrameSeconds(), static_cast<double>(Time::maximumDeltaTime));
    Time::unscaledDeltaTime = static_cast<float>(real);
    Time::deltaTime = static_cast<float>(real * Time::timeScale);
    Time::time += real * Time::timeScale;
    Time::unscaledTime += real;
    ++Time::frameCount;

    // Runs once per frame, so a component first enabled during a later stage gets its Start in the
    // next frame, and RunStage passes over it until then.
    RunStarts();
    times.EndStage(FrameStage::Starts);
    RunFixedSteps();
    times.EndStage(FrameStage::FixedSteps);
    CallModules(FrameStage::Pointer, [](RuntimeModule& m) { m.DeliverPointerEvents(); });
    times.EndStage(FrameStage::Pointer);

    RunStage(updateList_, &Component::Update, "Update");
    times.EndStage(FrameStage::Update);
    ResumeRoutines(false);
    times.EndStage(FrameStage::Routines);
    RunScheduledCalls();
    times.EndStage(FrameStage::Scheduled);
    CallModules(FrameStage::Tweens, [](RuntimeModule& m) { m.AdvanceTweens(); });
    times.EndStage(FrameStage::Tweens);
    RunStage(lateList_, &Component::LateUpdate, "LateUpdate");
    times.EndStage(FrameStage::LateUpdate);

    CallModules(FrameStage::Render, [](RuntimeModule& m) { m.Render(); });
    times.EndStage(FrameStage::Render);
    // After rendering, so objects destroyed during the stages keep their memory until here unless
    // DestroyImmediate was used.
    FinishDestroys();
    if (listsHaveHoles_) CompactLists();
    times.EndStage(FrameStage::Destroys);
    CallModules(FrameStage::Finish, [](RuntimeModule& m) { m.FinishFrame(); });
    times.EndStage(FrameStage::Finish);
    times.EndFrame();
}

void Runtime::RunFrames(int64_t frames) {
    for (int64_t i = 0; i < frames && !quitRequested_; ++i) Step();
}

void Runtime::RunStarts() {
    // Components enabled by a Start go to pendingStart_ and wait for the next frame, so this batch
    // does not grow while it runs.
    startBatch_.swap(pendingStart_);  // both keep their capacity from frame to frame
    pendingStart_.clear();
    for (size_t i = 0; i < startBatch_.size(); ++i) {
        Component* c = startBatch_[i];
        if (!c || c->IsDestroyed()) continue;
        if (!c->enabledCalled_) {
            c->startPending_ = false;  // switched off before its Start: the next enable queues it again
            continue;
        }
        c->startPending_ = false;
        c->started_ = true;
        MarkBuilt();  // a start finishes a build
        Guarded(*c, "Start", [&] { c->Start(); });
    }
    startBatch_.clear();
}

void Runtime::RunFixedSteps() {
    // While time is stopped no fixed step runs, and the accumulator keeps its remainder.
    if (Time::timeScale <= 0) return;
    // With a fixed step of 0.02, a remainder of 0.01 and a frame of 0.035, the sum of 0.045 gives
    // two steps and leaves 0.005 for the next frame.
    fixedAccumulator_ += Time::deltaTime;
    float frameDelta = Time::deltaTime;
    // The tolerance counts a sum that rounding left just short of a step as a full one; the
    // remainder can then dip slightly below zero.
    while (fixedAccumulator_ + kTimeTolerance >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        Time::inFixedStep = true;
        // FixedUpdate and fixed-step routines read the step length as deltaTime; the frame's own
        // value is put back after each step.
        Time::deltaTime = Time::fixedDeltaTime;
        RunStage(fixedList_, &Component::FixedUpdate, "FixedUpdate");
        ResumeRoutines(true);
        CallModules(FrameStage::FixedSteps, [](RuntimeModule& m) { m.StepPhysics(Time::fixedDeltaTime); });
        Time::inFixedStep = false;
        Time::deltaTime = frameDelta;
    }
}

void Runtime::RunStage(std::vector<Component*>& list, void (Component::*hook)(), const char* name) {
    // Components added during the stage have not started, so the size can be read each time.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // Null marks a component deleted earlier in the frame; the other checks hold back those
        // not yet started, disabled or already destroyed.
        if (!c || !c->started_ || !c->enabledCalled_ || c->IsDestroyed()) continue;
        Guarded(*c, name, [&] { (c->*hook)(); });
    }
}

}  // namespace engine
