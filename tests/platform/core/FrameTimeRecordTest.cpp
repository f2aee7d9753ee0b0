// The frame time record: every frame counted, stages summed into the frame, the worst one kept
// and described by its biggest stages and its slowest module call.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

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

}  // namespace
