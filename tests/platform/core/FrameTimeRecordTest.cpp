// The frame time record: every frame counted, stages summed into the frame, the worst one kept
// and described by its biggest stages and its slowest module call.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <thread>

#include "platform/core/Runtime.h"

using namespace engine;

namespace {

struct Idle : RuntimeModule {};

TEST(FrameTimeRecordTest, KeepsTheWorstFrameWithItsStagesAndSlowestModuleCall) {
    Runtime runtime;
    runtime.AddModule<Idle>();
    runtime.RunFrames(4);
    const FrameTimeRecord& times = runtime.frameTimes();
    EXPECT_EQ(times.frames(), 4);
    const FrameTimeRecord::Frame& worst = times.worst();
    EXPECT_GE(worst.number, 1);
    EXPECT_LE(worst.number, 4);
    const double stages = std::accumulate(worst.stageSeconds.begin(), worst.stageSeconds.end(), 0.0);
    EXPECT_LE(stages, worst.seconds * 1.0001 + 1e-9);
    EXPECT_LE(worst.seconds, times.totalSeconds());
    EXPECT_NE(worst.slowestModule, nullptr);
    const std::string text = times.DescribeWorst();
    EXPECT_EQ(text.rfind("worst frame " + std::to_string(worst.number) + ": ", 0), 0u) << text;
    EXPECT_NE(text.find("Idle in "), std::string::npos) << text;
}

// A module that blocks on another thread's work and says so, as a fixed-clock scene load does.
struct Joiner : RuntimeModule {
    void FinishFrame() override {
        const auto began = FrameTimeRecord::Clock::now();
        std::thread([] {
            const auto end = FrameTimeRecord::Clock::now() + std::chrono::milliseconds(20);
            while (FrameTimeRecord::Clock::now() < end) {
            }
        }).join();
        Runtime::Current().Waited(FrameTimeRecord::Clock::now() - began);
    }
};

TEST(FrameTimeRecordTest, TimeBlockedOnAnotherThreadIsKeptApartFromTheFramesOwn) {
    Runtime runtime;
    runtime.AddModule<Joiner>();
    runtime.RunFrames(2);
    const FrameTimeRecord::Frame& waited = runtime.frameTimes().longestWait();
    EXPECT_GE(waited.number, 1);
    EXPECT_GE(waited.waitSeconds, 0.020);
    EXPECT_LT(waited.seconds, waited.waitSeconds) << "the frame's own time leaves the 20 ms wait out";
    EXPECT_LT(waited.slowestModuleSeconds, waited.waitSeconds);
    EXPECT_LT(waited.stageSeconds[static_cast<size_t>(FrameStage::Finish)], waited.waitSeconds);
    EXPECT_NE(runtime.frameTimes().DescribeWorst().find("for other threads"), std::string::npos);
    EXPECT_EQ(runtime.frameTimes().DescribeLongestWait().rfind("longest wait for other threads: frame ", 0), 0u);
}

}  // namespace
