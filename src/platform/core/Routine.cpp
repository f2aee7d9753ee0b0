/*
 * Connects coroutines to their task. Each wait ends in Suspend, which stores on the task what is
 * awaited and which coroutine to resume; a nested routine shares its parent's task and returns to
 * the parent through its continuation.
 */
#include "platform/core/Routine.h"

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Passing the task down lets a wait inside the nested routine suspend the whole chain.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    handle_.promise().task = parent.promise().task;
    handle_.promise().continuation = parent;
    return handle_;  // the nested routine starts now, inside the same task
}

// An error stored by the nested routine is thrown again in the parent, so it climbs one level per
// await.
void Routine::await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

namespace detail {
void Suspend(Routine::Handle h, WaitSpec spec) {
    RoutineTask* task = h.promise().task;
    // Only real-time waits start from the unscaled clock, so timeScale does not stretch them.
    spec.began = spec.kind == WaitKind::RealTime ? Time::unscaledTime : Time::time;
    spec.beganFrame = Time::frameCount;
    task->wait = std::move(spec);
    task->leaf = h;
}
}  // namespace detail

void WaitSeconds::await_suspend(Routine::Handle h) const {
    detail::Suspend(h, {WaitKind::GameTime, seconds, 0, 0, {}});
}
void WaitRealtime::await_suspend(Routine::Handle h) const {
    detail::Suspend(h, {WaitKind::RealTime, seconds, 0, 0, {}});
}
void NextFrame::await_suspend(Routine::Handle h) const { detail::Suspend(h, {WaitKind::Frame, 0, 0, 0, {}}); }
void NextFixedStep::await_suspend(Routine::Handle h) const {
    detail::Suspend(h, {WaitKind::FixedStep, 0, 0, 0, {}});
}
void WaitUntil::await_suspend(Routine::Handle h) const {
    detail::Suspend(h, {WaitKind::Predicate, 0, 0, 0, predicate});
}
// The Predicate kind ends on true, hence the negation.
void WaitWhile::await_suspend(Routine::Handle h) const {
    detail::Suspend(h, {WaitKind::Predicate, 0, 0, 0, [p = predicate] { return !p(); }});
}

// A routine that has already ended costs no suspension.
bool RoutineEnd::await_ready() const { return !Runtime::Current().IsRunning(handle); }
void RoutineEnd::await_suspend(Routine::Handle h) const {
    detail::Suspend(h, {WaitKind::Predicate, 0, 0, 0, [hd = handle] { return !Runtime::Current().IsRunning(hd); }});
}

}  // namespace engine
