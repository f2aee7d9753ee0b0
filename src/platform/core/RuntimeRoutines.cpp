// The runtime's routines and scheduled calls: starting, resuming and stopping routines, the
// waits they end on, and delayed calls by owner and key.
#include "platform/core/Runtime.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/internal/RuntimeInternals.h"

namespace engine {

// Runs the routine up to its first wait before returning, so one that never waits is already over
// when the caller gets its handle, and IsRunning reads false. A refused start returns an empty
// handle and never runs the routine.
RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine) {
    if (owner.IsDestroyed() || !owner.object_->activeInHierarchy()) {
        Log::Error("cannot start a routine on " + owner.DebugName() + ": its object is inactive or destroyed");
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = nextRoutineId_++;
    task->owner = &owner;
    task->root = routine.Release();
    task->root.promise().task = task.get();
    task->leaf = task->root;
    RoutineTask& t = *task;
    tasks_.push_back(std::move(task));
    Resume(t);
    return {t.id};
}

void Runtime::Resume(RoutineTask& task) {
    // Cleared first, so the wait found here afterwards is one set during this step and not the one
    // that just ended.
    task.wait = {};
    task.running = true;
    task.leaf.resume();
    task.running = false;
    if (task.root.done()) {
        task.finished = true;
        if (task.root.promise().error) {
            try {
                std::rethrow_exception(task.root.promise().error);
            } catch (const std::exception& e) {
                Log::Error("routine of " + (task.owner ? task.owner->DebugName() : std::string("?")) + " failed: " + e.what());
            }
        }
    }
    // A routine stopped from within its own step was only marked killed by StopRoutine; its frame
    // can be destroyed now that it is no longer executing.
    if (task.finished || task.killed) {
        task.root.destroy();
        task.root = {};
        task.finished = true;
    }
}

RoutineTask* Runtime::FindTask(uint64_t id) const {
    for (const auto& t : tasks_)
        if (t->id == id && !t->finished && !t->killed) return t.get();
    return nullptr;
}

bool Runtime::IsRunning(RoutineHandle handle) const { return handle && FindTask(handle.id) != nullptr; }

void Runtime::StopRoutine(RoutineHandle handle) {
    if (RoutineTask* t = FindTask(handle.id)) {
        t->killed = true;
        // A coroutine frame must not be destroyed while it executes, so a running task is left for
        // Resume to clean up. The task stays in tasks_ until ResumeRoutines erases it, which lets
        // KillRoutinesOf call this while looping.
        if (!t->running) {
            t->root.destroy();
            t->root = {};
            t->finished = true;
        }
    }
}

void Runtime::StopAllRoutines(Component& owner) { KillRoutinesOf(owner); }

void Runtime::KillRoutinesOf(Component& c) {
    for (auto& t : tasks_)
        if (t->owner == &c && !t->finished && !t->killed) StopRoutine({t->id});
}

// The fixed-step pass ends nothing but FixedStep waits, and the frame pass never ends those. A
// Frame wait begun in frame 10 is over from frame 11.
bool Runtime::WaitOver(const RoutineTask& task, bool fixedStep) const {
    const WaitSpec& w = task.wait;
    if (fixedStep) return w.kind == WaitKind::FixedStep;
    switch (w.kind) {
        case WaitKind::GameTime: return Time::time - w.began + kTimeTolerance >= w.duration;
        case WaitKind::RealTime: return Time::unscaledTime - w.began + kTimeTolerance >= w.duration;
        case WaitKind::Frame: return Time::frameCount > w.beganFrame;
        case WaitKind::Predicate: return w.done();
        case WaitKind::FixedStep:
        case WaitKind::None: return false;
    }
    return false;
}

void Runtime::ResumeRoutines(bool fixedStep) {
    // Each task is looked at once per pass; tasks started during the pass wait for the next.
    size_t count = tasks_.size();
    // Indexed up to a fixed count because Resume may append to tasks_ and move its storage; the
    // tasks themselves stay put on the heap.
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.finished || t.killed || t.running) continue;
        bool over = false;
        try {
            over = WaitOver(t, fixedStep);
        } catch (const std::exception& e) {
            Log::Error("wait condition of a routine of " + t.owner->DebugName() + " failed: " + e.what());
            StopRoutine({t.id});
            continue;
        }
        if (over) Resume(t);
    }
    std::erase_if(tasks_, [](const auto& t) { return t->finished; });
}

// ---- scheduled calls ----

void Runtime::Invoke(Component& owner, std::string key, float delay, std::function<void()> call) {
    auto entry = std::make_unique<ScheduledCall>();
    entry->owner = &owner;
    entry->key = std::move(key);
    entry->due = Time::time + std::max(0.0f, delay);
    entry->order = nextCallOrder_++;
    entry->call = std::move(call);
    calls_.push_back(std::move(entry));
}

// Marks the entries without erasing them, since a scheduled call may cancel others while
// RunScheduledCalls still holds pointers to them.
void Runtime::CancelInvoke(Component& owner, std::string_view key) {
    for (auto& c : calls_)
        if (c->owner.id() == owner.id() && (key.empty() || c->key == key)) c->cancelled = true;
}

bool Runtime::IsInvoking(const Component& owner, std::string_view key) const {
    for (const auto& c : calls_)
        if (!c->cancelled && c->owner.id() == owner.id() && c->owner && (key.empty() || c->key == key)) return true;
    return false;
}

void Runtime::RunScheduledCalls() {
    std::erase_if(calls_, [](const auto& c) { return c->cancelled || !c->owner; });
    if (Time::timeScale <= 0 || calls_.empty()) return;
    std::vector<ScheduledCall*>& due = dueCalls_;
    due.clear();
    // Collected before any call runs, so a call that invokes again waits for a later pass even
    // with zero delay.
    for (auto& c : calls_)
        if (Time::time + kTimeTolerance >= c->due) due.push_back(c.get());
    // Earliest due first, ties in Invoke order: orders 1, 2, 3 with dues 1.5, 1.2, 1.5 run as 2,
    // 1, 3.
    std::sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->due != b->due ? a->due < b->due : a->order < b->order; });
    for (ScheduledCall* c : due) {
        // An earlier call in this loop may have cancelled this one or destroyed its owner.
        if (c->cancelled || !c->owner) continue;
        // Marked before the call, so IsInvoking no longer counts it while it runs; a new Invoke
        // under the same key is a separate entry that survives the erase below.
        c->cancelled = true;
        ++scheduledCallsRun_;
        Component& owner = *c->owner;
        Guarded(owner, "scheduled call", [&] { c->call(); });
    }
    std::erase_if(calls_, [](const auto& c) { return c->cancelled || !c->owner; });
}

}  // namespace engine
