/*
 * Times frames between BeginFrame and EndFrame and describes the worst of them as text. EndStage
 * charges the time since the previous mark to one stage, while a BeginModuleCall and EndModuleCall
 * pair times a single call inside it. Waited feeds a counter for the frame and one for the current
 * stage, and these are subtracted so that blocked time counts as nobody's work. Totals and kept
 * frames change only in EndFrame, so a frame that is never ended leaves no trace in them.
 */
#include "platform/core/FrameTimeRecord.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/RuntimeModule.h"

namespace engine {

namespace {

double Seconds(FrameTimeRecord::Clock::duration d) { return std::chrono::duration<double>(d).count(); }

std::string Milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1000);
    return text;
}

std::string TypeName(const RuntimeModule& module) {
    int status = 0;
    // The demangled text is allocated with malloc, so std::free is its deleter; if demangling
    // fails, the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(module).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : typeid(module).name();
}

}  // namespace

const char* FrameStageName(FrameStage stage) {
    static constexpr const char* kNames[kFrameStageCount] = {
        "Posted", "Input", "Starts", "FixedSteps", "Pointer", "Update", "Routines",
        "Scheduled", "Tweens", "LateUpdate", "Render", "Destroys", "Finish"};
    return kNames[static_cast<size_t>(stage)];
}

void FrameTimeRecord::BeginFrame(int64_t number) {
    current_ = Frame{};
    current_.number = number;
    frameBegan_ = lastMark_ = Clock::now();
    stageWait_ = 0;
}

void FrameTimeRecord::EndStage(FrameStage stage) {
    const Clock::time_point now = Clock::now();
    // Added rather than assigned, so a stage marked twice in a frame sums both parts. With 10 ms
    // since the mark and 4 ms of it waited, the stage gains 6 ms.
    current_.stageSeconds[static_cast<size_t>(stage)] += Seconds(now - lastMark_) - stageWait_;
    lastMark_ = now;
    stageWait_ = 0;
}

void FrameTimeRecord::EndModuleCall(const RuntimeModule& module, FrameStage stage, const ModuleCall& call) {
    // Only waiting since the call began comes off: a frame total of 2 ms before and 5 ms now
    // subtracts 3 ms.
    const double seconds = Seconds(Clock::now() - call.began) - (current_.waitSeconds - call.waitedBefore);
    if (seconds <= current_.slowestModuleSeconds) return;
    // Only the address is kept, and DescribeWorst reads through it, so the module must still exist
    // then.
    current_.slowestModule = &module;
    current_.slowestModuleStage = stage;
    current_.slowestModuleSeconds = seconds;
}

void FrameTimeRecord::Waited(Clock::duration blocked) {
    current_.waitSeconds += Seconds(blocked);
    stageWait_ += Seconds(blocked);
}

void FrameTimeRecord::EndFrame() {
    current_.seconds = Seconds(Clock::now() - frameBegan_) - current_.waitSeconds;
    ++frames_;
    totalSeconds_ += current_.seconds;
    if (current_.seconds > worst_.seconds) worst_ = current_;
    if (current_.waitSeconds > longestWait_.waitSeconds) longestWait_ = current_;
}

std::string FrameTimeRecord::DescribeWorst() const {
    std::array<size_t, kFrameStageCount> order{};
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // A stable sort lists stages of equal time in frame order.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return worst_.stageSeconds[a] > worst_.stageSeconds[b]; });
    std::string text = "worst frame " + std::to_string(worst_.number) + ": " + Milliseconds(worst_.seconds) + " (";
    for (size_t i = 0; i < 3; ++i)
        text += std::string(i ? ", " : "") + FrameStageName(static_cast<FrameStage>(order[i])) + " " +
                Milliseconds(worst_.stageSeconds[order[i]]);
    if (worst_.slowestModule)
        text += "; slowest call " + TypeName(*worst_.slowestModule) + " in " +
                FrameStageName(worst_.slowestModuleStage) + " " + Milliseconds(worst_.slowestModuleSeconds);
    if (worst_.waitSeconds > 0) text += "; waited " + Milliseconds(worst_.waitSeconds) + " for other threads";
    return text + ")";
}

std::string FrameTimeRecord::DescribeLongestWait() const {
    if (longestWait_.number == 0) return {};
    return "longest wait for other threads: frame " + std::to_string(longestWait_.number) + ", " +
           Milliseconds(longestWait_.waitSeconds);
}

}  // namespace engine
