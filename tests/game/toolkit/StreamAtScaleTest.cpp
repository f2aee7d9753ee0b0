// The streaming basin of bench_fluids, small: the runtime's emitter and kill zone must simulate
// what raw Box2D does, and a steady pooled stream must allocate nothing frame after frame.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>

#include "AllocationCounter.h"
#include "FluidsBenchScene.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kFill = 100;  // settles at about 250 live drops

class StreamAtScaleTest : public ::testing::Test {
protected:
    engine::Runtime runtime{std::make_unique<engine::FixedFrameClock>(kStep)};
    engine::PhysicsWorld& world = runtime.AddModule<engine::PhysicsWorld>();
    fluidbench::RuntimeBasin basin{runtime, kFill};
};

// Both builds make, move and remove the same Box2D bodies in the same order, so their worlds
// stay equal body for body, bit for bit, while drops are spawned and killed.
TEST_F(StreamAtScaleTest, TheRuntimeBasinStepsExactlyAsRawBox2D) {
    fluidbench::Box2DBasin raw(kFill);
    for (int frame = 1; frame <= 600; ++frame) {
        raw.Frame(kStep);
        runtime.Step();
        if (frame % 100) continue;
        ASSERT_EQ(world.box2d().GetBodyCount(), raw.world().GetBodyCount()) << "frame " << frame;
        ASSERT_EQ(world.box2d().GetContactCount(), raw.world().GetContactCount()) << "frame " << frame;
        const b2Body* ours = world.box2d().GetBodyList();
        for (const b2Body* theirs = raw.world().GetBodyList(); theirs; theirs = theirs->GetNext(), ours = ours->GetNext()) {
            ASSERT_EQ(ours->GetPosition().x, theirs->GetPosition().x) << "frame " << frame;
            ASSERT_EQ(ours->GetPosition().y, theirs->GetPosition().y) << "frame " << frame;
        }
    }
    EXPECT_GT(raw.killed(), 150);  // the stream really flowed through the kill zone
    EXPECT_EQ(basin.Live(), raw.live());
}

TEST_F(StreamAtScaleTest, ASteadyPooledStreamAllocatesNothingAfterWarmUp) {
    const int poolBefore = basin.PoolSize();
    // The heap builds up and overflows; the contact lists reach their size.
    for (int frame = 0; frame < 1500; ++frame) runtime.Step();
    testsupport::AllocationCounter::WatchThisThread();
    const uint64_t libraryBefore = testsupport::AllocationCounter::PhysicsLibraryCount();
    for (int frame = 1; frame <= 400; ++frame) {
        const uint64_t before = testsupport::AllocationCounter::Count();
        const uint64_t libraryBeforeFrame = testsupport::AllocationCounter::PhysicsLibraryCount();
        testsupport::AllocationCounter::ClearRecord();
        testsupport::AllocationCounter::StartRecording();
        runtime.Step();
        testsupport::AllocationCounter::StopRecording();
        const uint64_t ours = testsupport::AllocationCounter::Count() - before -
                              (testsupport::AllocationCounter::PhysicsLibraryCount() - libraryBeforeFrame);
        ASSERT_EQ(ours, 0u) << "frame " << frame << " after warm-up allocated, first at\n"
                            << testsupport::AllocationCounter::Describe(testsupport::AllocationCounter::RecordedAddresses());
    }
    std::cout << testsupport::AllocationCounter::PhysicsLibraryCount() - libraryBefore
              << " allocations of the physics library's own in 400 frames" << std::endl;
    EXPECT_EQ(basin.PoolSize(), poolBefore);  // every drop came from the pool
}

}  // namespace
