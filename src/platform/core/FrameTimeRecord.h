#pragma once
// FrameTimeRecord: main-thread wall time of every frame, split by the frame's stages, with the
// slowest single module call of each frame; it keeps the worst frame of the run so a long run
// can say where its worst hitch went. Marking a stage reads the clock and allocates nothing.
// Time a frame spends blocked on work of another thread that it needs (a fixed-clock frame
// waiting for a scene's files, Runtime::fixedClock) is kept apart as waiting, not as the frame's
// own time: with the wall clock that frame would not wait but look again on a later frame.
#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

class RuntimeModule;

enum class FrameStage { Posted, Input, Starts, FixedSteps, Pointer, Update, Routines, Scheduled, Tweens, LateUpdate,
                        Render, Destroys, Finish };
inline constexpr size_t kFrameStageCount = static_cast<size_t>(FrameStage::Finish) + 1;
const char* FrameStageName(FrameStage stage);

class FrameTimeRecord {
public:
    using Clock = std::chrono::steady_clock;

    struct Frame {
        int64_t number = 0;
        double seconds = 0;      // the frame's own main-thread time, waiting left out
        double waitSeconds = 0;  // blocked on work of other threads
        std::array<double, kFrameStageCount> stageSeconds{};
        const RuntimeModule* slowestModule = nullptr;  // the module call that took longest, if any
        FrameStage slowestModuleStage = FrameStage::Posted;
        double slowestModuleSeconds = 0;
    };

    void BeginFrame(int64_t number);
    void EndStage(FrameStage stage);                   // the time since the last mark goes to this stage
    struct ModuleCall {
        Clock::time_point began;
        double waitedBefore;
    };
    ModuleCall BeginModuleCall() const { return {Clock::now(), current_.waitSeconds}; }
    void EndModuleCall(const RuntimeModule& module, FrameStage stage, const ModuleCall& call);
    void Waited(Clock::duration blocked);              // inside a stage of the current frame
    void EndFrame();

    int64_t frames() const { return frames_; }
    double totalSeconds() const { return totalSeconds_; }
    const Frame& worst() const { return worst_; }
    const Frame& longestWait() const { return longestWait_; }  // the frame that waited longest; number 0 when none did
    /// "worst frame 812: 21.40 ms (Finish 19.80 ms, Update 1.10 ms; slowest call SceneManager in Finish 19.70 ms)"
    std::string DescribeWorst() const;
    /// "longest wait for other threads: frame 575, 9.12 ms"; empty when no frame waited
    std::string DescribeLongestWait() const;

private:
    Frame current_;
    Frame worst_;
    Frame longestWait_;
    double stageWait_ = 0;  // waited since the last stage mark
    Clock::time_point frameBegan_, lastMark_;
    int64_t frames_ = 0;
    double totalSeconds_ = 0;
};

}  // namespace engine
