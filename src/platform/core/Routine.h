#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the runtime's frame.
//
//   Routine Blink() { while (true) { co_await WaitSeconds(0.5f); Toggle(); } }
//   StartRoutine(Blink());
//
// A routine may await WaitSeconds (game time), WaitRealtime, NextFrame, NextFixedStep,
// WaitUntil/WaitWhile (a predicate checked once per frame), another Routine (run nested, to its
// end) or the RoutineHandle of one started elsewhere (until that one ends).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

struct RoutineTask;

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a Routine runs it nested inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

    Handle handle() const { return handle_; }
    Handle Release() { auto h = handle_; handle_ = {}; return h; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

/// Names a started routine; stale handles are harmless.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, GameTime, RealTime, Frame, FixedStep, Predicate };

/// What the innermost running coroutine of a task waits for.
struct WaitSpec {
    WaitKind kind = WaitKind::None;
    double duration = 0;       // seconds, for the two time waits
    double began = 0;          // clock reading when the wait began
    int64_t beganFrame = 0;
    std::function<bool()> done;  // for predicates: true when the wait is over
};

namespace detail {
void Suspend(Routine::Handle h, WaitSpec spec);  // records the wait on the routine's task
}

struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}  // clang 14 has no parenthesised aggregate initialisation
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitRealtime {
    explicit WaitRealtime(float s) : seconds(s) {}  // clang 14 has no parenthesised aggregate initialisation
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> predicate;  // checked now, then once per frame after Update
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Awaiting the handle of a routine started elsewhere waits until that routine has ended.
struct RoutineEnd {
    RoutineHandle handle;
    bool await_ready() const;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
inline RoutineEnd operator co_await(RoutineHandle handle) { return RoutineEnd{handle}; }

}  // namespace engine
