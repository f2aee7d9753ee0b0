#pragma once
// AllocationCounter: counts the heap allocations of one thread (the frame's), every part of the
// program included: our code, the standard library and the C libraries we call (malloc, calloc,
// realloc and the aligned kinds are replaced; under the address sanitizer, which owns malloc,
// operator new is). While recording it keeps the call stack of the first allocation it sees, as
// raw return addresses: taking them allocates nothing, naming them is left to the report.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class AllocationCounter {
public:
    static void WatchThisThread();          // counts the calling thread's allocations from now on
    static uint64_t Count();                // allocations of the watched thread so far
    static void StartRecording();           // the call stack of the next allocation of ours is kept
    static void StopRecording();
    static bool HasRecord();
    static std::vector<const void*> RecordedAddresses();  // the kept stack's return addresses, innermost first
    static std::string Describe(const std::vector<const void*>& stack);  // one frame a line: function, file and line
    static void ClearRecord();
    /// Allocations made while recording by the physics library itself, kept apart (and never the
    /// recorded one): it takes a new block when its live contacts pass their peak so far, and the
    /// packaged build's fixed 100 KB scratch stack for solving one island overflows to the heap in
    /// every step once about a thousand bodies touch in one heap. Neither is ours to change.
    static uint64_t PhysicsLibraryCount();

    /// The calling thread's allocations of ours from its making on, the physics library's own
    /// apart; it records while it lives.
    class Window {
    public:
        Window();
        ~Window();
        Window(const Window&) = delete;
        Window& operator=(const Window&) = delete;
        uint64_t Ours() const;

    private:
        uint64_t start_;
        uint64_t libraryStart_;
    };

    /// Allocations made while one lives are not counted: the test's own driver, not the program.
    class Uncounted {
    public:
        Uncounted();
        ~Uncounted();
        Uncounted(const Uncounted&) = delete;
        Uncounted& operator=(const Uncounted&) = delete;
    };
};

}  // namespace testsupport
