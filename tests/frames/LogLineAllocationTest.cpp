// A line logged every frame (a joint's pull, say) must not allocate once the first is written.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "TempDir.h"
#include "platform/core/Log.h"

namespace {

using testsupport::AllocationCounter;

TEST(LogLineAllocationTest, ALineLoggedAgainAllocatesNothing) {
    testsupport::TempDir dir;
    engine::Log::SetFile(dir.path() / "game.log");
    AllocationCounter::WatchThisThread();
    const std::string text = "a pull of 12.875 newtons, longer than a short string keeps in place";
    engine::Log::Info(text);
    const uint64_t before = AllocationCounter::Count();
    for (int frame = 0; frame < 3; ++frame) engine::Log::Info(text);
    EXPECT_EQ(AllocationCounter::Count() - before, 0u);
    engine::Log::CloseFile();
}

}  // namespace
