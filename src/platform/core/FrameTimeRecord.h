#pragma once
// FrameTimeRecord: main-thread wall time of every frame, split by the frame's stages, with the
// slowest single module call of each frame; it keeps the worst frame of the run so a long run
// can say where its worst hitch went. Marking a stage reads the clock and allocates nothing.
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
        double seconds = 0;
        std::array<double, kFrameStageCount> stageSeconds{};
        const RuntimeModule* slowestModule = nullptr;  // the module call that took longest, if any
        FrameStage slowestModuleStage = FrameStage::Posted;
        double slowestModuleSeconds = 0;
    };

    void BeginFrame(int64_t number);
    void EndStage(FrameStage stage);                   // the time since the last mark goes to this stage
    void EndModuleCall(const RuntimeModule& module, FrameStage stage, Clock::time_point began);
    void EndFrame();

    int64_t frames() const { return frames_; }
    double totalSeconds() const { return totalSeconds_; }
    const Frame& worst() const { return worst_; }
    /// "worst frame 812: 21.40 ms (Finish 19.80 ms, Update 1.10 ms; slowest call SceneManager in Finish 19.70 ms)"
    std::string DescribeWorst() const;

private:
    Frame current_;
    Frame worst_;
    Clock::time_point frameBegan_, lastMark_;
    int64_t frames_ = 0;
    double totalSeconds_ = 0;
};

}  // namespace engine
