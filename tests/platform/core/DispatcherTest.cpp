/*
 * Tests the queue that carries calls from other threads to the thread that runs RunPending. Post
 * adds a call; RunPending runs, in posting order, those that were waiting when it began. The queue
 * is shared by the whole process, so the fixture empties it around each test.
 */
#include "platform/core/Dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

#include "LogLinePrinter.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

class DispatcherTest : public testing::Test {
protected:
    // Waiting calls hold references to locals of the test that posted them; run in a later test,
    // they would touch dead variables.
    void SetUp() override { Dispatcher::Clear(); }
    void TearDown() override { Dispatcher::Clear(); }
};

TEST_F(DispatcherTest, RunsWaitingCallsInPostingOrder) {
    std::vector<int> ran;
    for (int i = 0; i < 5; ++i) Dispatcher::Post([&ran, i] { ran.push_back(i); });
    EXPECT_EQ(Dispatcher::PendingCount(), 5u);
    EXPECT_TRUE(ran.empty());

    Dispatcher::RunPending();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Dispatcher::PendingCount(), 0u);
}

TEST_F(DispatcherTest, CallsPostedFromManyThreadsAllRunOnTheMainThreadInOrderPerThread) {
    constexpr int threadCount = 8;
    constexpr int callsPerThread = 2000;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> next(threadCount, 0);
    int total = 0;
    int offMainThread = 0;
    int outOfOrder = 0;

    // Holds every poster until all eight have arrived, so that they post at the same time and
    // compete for the queue.
    std::latch start(threadCount);
    std::atomic<int> postersDone = 0;
    std::vector<std::jthread> posters;
    for (int t = 0; t < threadCount; ++t) {
        posters.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < callsPerThread; ++i) {
                // Only the main thread touches these, so they need no lock.
                Dispatcher::Post([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMainThread;
                    // next[t] is the index due from thread t. Calls of different threads may mix
                    // freely; those of one thread may not swap, repeat or go missing.
                    if (next[t] != i) ++outOfOrder;
                    next[t] = i + 1;
                    ++total;
                });
            }
            // Counted after the thread's last Post, so once the loop below sees eight, all 16000
            // calls have been queued.
            ++postersDone;
        });
    }
    // Frames run while the posters are still posting.
    while (postersDone < threadCount) Dispatcher::RunPending();
    // Destroying a jthread joins it.
    posters.clear();
    // The last calls may have been posted after the loop's final run began; this one picks them
    // up.
    Dispatcher::RunPending();

    EXPECT_EQ(offMainThread, 0);
    EXPECT_EQ(outOfOrder, 0);
    EXPECT_EQ(next, std::vector<int>(threadCount, callsPerThread));
    EXPECT_EQ(total, threadCount * callsPerThread);
    EXPECT_EQ(Dispatcher::PendingCount(), 0u);
}

// A call that posts itself again must not keep one run going forever, so the new call waits for
// the next.
TEST_F(DispatcherTest, CallsPostedWhileRunningWaitForTheNextRun) {
    std::vector<int> ran;
    Dispatcher::Post([&] {
        ran.push_back(1);
        Dispatcher::Post([&] { ran.push_back(3); });
    });
    Dispatcher::Post([&] { ran.push_back(2); });

    Dispatcher::RunPending();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(Dispatcher::PendingCount(), 1u);

    Dispatcher::RunPending();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(DispatcherTest, AThrowingCallIsLoggedAndTheOthersStillRun) {
    struct Case {
        std::function<void()> call;
        const char* logged;
    };
    const Case cases[] = {
        {[] { throw std::runtime_error("level file missing"); }, "Dispatched call failed: level file missing"},
        {[] { throw 42; }, "Dispatched call failed with an exception that is not a std::exception"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so its lines hold that case's error alone.
        LogCapture capture;
        bool before = false, after = false;
        // One call on each side of the failing one shows that neither is lost.
        Dispatcher::Post([&] { before = true; });
        Dispatcher::Post(c.call);
        Dispatcher::Post([&] { after = true; });

        Dispatcher::RunPending();
        EXPECT_TRUE(before && after) << c.logged;
        EXPECT_EQ(capture.lines(), (std::vector<LogLine>{{LogLevel::Error, c.logged}}));
    }
}

TEST_F(DispatcherTest, ClearDropsWaitingCalls) {
    bool ran = false;
    Dispatcher::Post([&] { ran = true; });
    Dispatcher::Clear();
    EXPECT_EQ(Dispatcher::PendingCount(), 0u);
    // Shows that the call is really gone, not just left out of the count.
    Dispatcher::RunPending();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine
