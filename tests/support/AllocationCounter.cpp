/*
 * Puts a counting hook, Counted(), in front of the allocation entry points and passes each request
 * on to the real allocator. The hook counts only on threads marked as watched, and while recording
 * is on it also takes the stack, either crediting the physics library or keeping the first stack
 * that is not the library's. The marks are thread-local, but the totals and the kept stack are
 * shared, so one thread is watched at a time. Window marks the thread, starts recording and notes
 * the totals that Ours() later subtracts.
 */
#include "AllocationCounter.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr int kStackDepth = 24;

std::atomic<uint64_t> allocations{0};
std::atomic<bool> recording{false};
void* recordedFrames[kStackDepth];
int recordedDepth = 0;
// Constant initialisation matters here: these are read inside malloc, where a lazy set-up that
// allocates would come back into the hook.
constinit thread_local bool watched = false;
constinit thread_local bool insideHook = false;  // backtrace() may allocate while it first loads its unwinder
constinit thread_local int uncounted = 0;         // Uncounted scopes alive

std::atomic<uint64_t> physicsLibraryAllocations{0};

bool InPhysicsLibrary(void* address) {
    Dl_info info{};
    return dladdr(address, &info) != 0 && info.dli_fname && std::strstr(info.dli_fname, "libbox2d") != nullptr;
}

void Counted() {
    if (!watched || insideHook || uncounted > 0) return;
    // Counted before the recording test: Count() grows whether or not recording is on, the
    // library's count only while it is.
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (!recording.load(std::memory_order_relaxed)) return;
    // An allocation made by backtrace() re-enters this function and returns at its first line
    // instead of recursing.
    insideHook = true;
    void* frames[kStackDepth];
    const int depth = backtrace(frames, kStackDepth);
    // frames[0] is this hook, frames[1] the replaced entry point, frames[2] whoever allocated.
    if (depth > 2 && InPhysicsLibrary(frames[2])) {
        physicsLibraryAllocations.fetch_add(1, std::memory_order_relaxed);
    } else if (recordedDepth == 0) {
        std::copy(frames, frames + depth, recordedFrames);
        recordedDepth = depth;
    }
    insideHook = false;
}

/// One frame of a backtrace_symbols line, "binary(mangled+0x1f) [0x...]" or "binary(+0x2c3b29) [0x...]",
/// as "function at file:line" through addr2line, or the line itself when that cannot say.
std::string Resolved(const char* line) {
    const char* open = std::strchr(line, '(');
    const char* plus = open ? std::strchr(open, '+') : nullptr;
    const char* close = plus ? std::strchr(plus, ')') : nullptr;
    if (!open || !plus || !close) return line;
    const std::string binary(line, open);
    std::string where;
    if (plus == open + 1) {  // no symbol: a function of the executable itself, by its offset
        const std::string command = "addr2line -f -C -e '" + binary + "' " + std::string(plus + 1, close) + " 2>/dev/null";
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char text[1024];
            std::string function, file;
            if (std::fgets(text, sizeof text, pipe)) function = text;
            if (std::fgets(text, sizeof text, pipe)) file = text;
            pclose(pipe);
            auto trim = [](std::string& s) { while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back(); };
            trim(function);
            trim(file);
            if (!function.empty() && function != "??") where = function + " at " + file;
        }
        return where.empty() ? line : where;
    }
    const std::string mangled(open + 1, plus);
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence free as the deleter; a plain C name such as
    // main fails to demangle and is returned unchanged.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : mangled;
}

}  // namespace

namespace testsupport {

// The throwaway backtrace() gets the unwinder loaded now, with the hook silenced, so that the load
// is not counted as the program's later.
void AllocationCounter::WatchThisThread() {
    void* warm[2];
    insideHook = true;
    backtrace(warm, 2);
    insideHook = false;
    watched = true;
}

uint64_t AllocationCounter::Count() { return allocations.load(std::memory_order_relaxed); }
void AllocationCounter::StartRecording() { recording.store(true, std::memory_order_relaxed); }
void AllocationCounter::StopRecording() { recording.store(false, std::memory_order_relaxed); }
bool AllocationCounter::HasRecord() { return recordedDepth != 0; }
void AllocationCounter::ClearRecord() { recordedDepth = 0; }

uint64_t AllocationCounter::PhysicsLibraryCount() { return physicsLibraryAllocations.load(std::memory_order_relaxed); }

AllocationCounter::Window::Window() {
    WatchThisThread();
    StartRecording();
    start_ = Count();
    libraryStart_ = PhysicsLibraryCount();
}

// The thread stays watched and the kept stack stays readable. Recording is one shared flag, so an
// inner Window that ends stops it for an outer one too.
AllocationCounter::Window::~Window() { StopRecording(); }

// With 12 allocations since the start, 5 of them the library's, this gives 7.
uint64_t AllocationCounter::Window::Ours() const { return (Count() - start_) - (PhysicsLibraryCount() - libraryStart_); }

// A count, not a flag, so scopes may nest: leaving the inner of two still leaves 1.
AllocationCounter::Uncounted::Uncounted() { ++uncounted; }
AllocationCounter::Uncounted::~Uncounted() { --uncounted; }

std::vector<const void*> AllocationCounter::RecordedAddresses() {
    // min() keeps the range valid for a short stack: a depth of 1 gives an empty list.
    return std::vector<const void*>(recordedFrames + std::min(recordedDepth, 2), recordedFrames + recordedDepth);  // past the hook
}

std::string AllocationCounter::Describe(const std::vector<const void*>& stack) {
    // The strings below allocate, so the thread is unwatched meanwhile and then put back as it
    // was, watched or not.
    const bool wasWatched = watched;
    watched = false;
    std::string text;
    std::vector<void*> frames(stack.size());
    for (size_t i = 0; i < stack.size(); ++i) frames[i] = const_cast<void*>(stack[i]);
    // One block holds all the lines, so a single free releases them; a null result leaves the text
    // empty.
    std::unique_ptr<char*, void (*)(void*)> lines(backtrace_symbols(frames.data(), static_cast<int>(frames.size())), std::free);
    for (size_t i = 0; lines && i < frames.size(); ++i) text += "  " + Resolved(lines.get()[i]) + "\n";
    watched = wasWatched;
    return text;
}

}  // namespace testsupport

#if defined(__SANITIZE_ADDRESS__)

void* operator new(std::size_t size) {
    Counted();
    // malloc(0) may return null, which would look like a failure here, so a request for 0 bytes
    // asks for 1.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Counted();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

#else

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) {
    Counted();
    // Calling malloc here would re-enter this replacement; the __libc_ name goes straight to
    // glibc's allocator, whose own free still fits the block.
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Counted();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    Counted();
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    Counted();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* p = memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}

#endif
