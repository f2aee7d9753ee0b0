// The whole autoplay (every level through the real screens, headless, fixed frames and seed)
// under the allocation counter. A frame is steady when nothing begins in it: no object or
// component is created or destroyed and no loaded scene goes live in it or in the kSettleFrames
// frames before it (Runtime::lastBuildFrame: a component's Start counts), the pointer neither goes
// down nor comes up, no call is posted to the main thread or run from its queue (an SDK's answer),
// no log line is written and no tween or sequence starts. A level at rest, a finger held and dragging, tweens playing, adverts counting
// down and drops streaming from their pool are steady; a steady frame that allocates fails the
// test, with the call stack of its first allocation; an allocation of the physics library's own
// (see AllocationCounter::PhysicsLibraryCount) is counted apart and reported. The bots that play are the test's own
// driver, so what they allocate is not counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "TempDir.h"
#include "game/flow/GameStartup.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioModule.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Dispatcher.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/tween/TweenManager.h"
#include "tools/AutoPlay.h"

namespace {

using namespace engine;
using testsupport::AllocationCounter;

constexpr int64_t kSettleFrames = 30;  // half a second after a build
constexpr int kFrameBudget = 6000 * 12;
constexpr size_t kSitesReported = 8;

/// The bots, as the input source the game polls, with their own allocations left uncounted.
class UncountedBots final : public InputSource {
public:
    explicit UncountedBots(AutoPlay& autoplay) : autoplay_(autoplay) {}
    void Poll(int64_t frame, std::vector<InputEvent>& out) override {
        AllocationCounter::Uncounted uncounted;
        autoplay_.Poll(frame, out);
    }

private:
    AutoPlay& autoplay_;
};

TEST(SteadyFrameAllocationTest, NoSteadyFrameOfTheWholeAutoplayAllocates) {
    testsupport::TempDir dir;
    CommandLine options;
    options.headless = true;
    options.dataDir = (dir.path() / "data").string();
    options.seed = 7;
    Application app(options);
    Runtime& runtime = app.runtime();
    StartGame(runtime, app.files());
    AutoPlay autoplay(runtime.FindModule<ContentSystem>()->root() / "bots", [](const std::string&) {});
    runtime.FindModule<InputModule>()->AddSource(std::make_unique<UncountedBots>(autoplay));
    const TweenManager& tweens = *runtime.FindModule<TweenManager>();
    const Mixer& mixer = runtime.FindModule<AudioModule>()->mixer();
    LogCapture log;

    AllocationCounter::WatchThisThread();
    int64_t frames = 0, steadyFrames = 0, buildFrames = 0, eventFrames = 0;
    uint64_t libraryAllocations = 0;  // the physics library's own, in steady frames
    // Each call stack that made a steady frame's first allocation, in the order they were met.
    std::vector<std::pair<std::vector<const void*>, int64_t>> sites;
    std::string firstFrame;
    for (; frames < kFrameBudget && !autoplay.done(); ++frames) {
        const uint64_t posted = Dispatcher::PostCount(), run = Dispatcher::RunCount(), tweensAdded = tweens.addedCount(),
                       calls = runtime.scheduledCallsRun(), sounds = mixer.playCount();
        AllocationCounter::ClearRecord();
        AllocationCounter::StartRecording();
        const uint64_t before = AllocationCounter::Count(), libraryBefore = AllocationCounter::PhysicsLibraryCount();
        runtime.Step();
        const uint64_t library = AllocationCounter::PhysicsLibraryCount() - libraryBefore;
        const uint64_t made = AllocationCounter::Count() - before - library;
        AllocationCounter::StopRecording();
        const bool logged = !log.lines().empty();
        log.Clear();
        const bool eventful = Input::pointerDown() || Input::pointerUp() || Dispatcher::PostCount() != posted ||
                              Dispatcher::RunCount() != run || tweens.addedCount() != tweensAdded || logged ||
                              runtime.scheduledCallsRun() != calls || mixer.playCount() != sounds;
        if (runtime.lastBuildFrame() >= Time::frameCount - kSettleFrames) {
            ++buildFrames;
            continue;
        }
        if (eventful) {
            ++eventFrames;
            continue;
        }
        ++steadyFrames;
        libraryAllocations += library;
        if (made == 0) continue;
        if (firstFrame.empty()) firstFrame = "frame " + std::to_string(Time::frameCount) + " made " + std::to_string(made);
        const std::vector<const void*> stack = AllocationCounter::RecordedAddresses();
        auto site = std::find_if(sites.begin(), sites.end(), [&](const auto& s) { return s.first == stack; });
        if (site == sites.end())
            sites.emplace_back(stack, 1);
        else
            ++site->second;
    }
    StopGame();
    ASSERT_TRUE(autoplay.succeeded()) << "the autoplay did not complete every level";
    EXPECT_GT(steadyFrames, frames / 2) << "too few steady frames for the test to mean anything";
    int64_t failing = 0;
    std::string report;
    for (const auto& [stack, count] : sites) {
        const std::string text = "\nfirst allocation of " + std::to_string(count) + " frames:\n" + AllocationCounter::Describe(stack);
        if (failing < static_cast<int64_t>(kSitesReported)) report += text;
        failing += count;
    }
    std::cout << steadyFrames << " of " << frames << " frames were steady; " << buildFrames << " were within "
              << kSettleFrames << " frames of a build and " << eventFrames << " began something" << std::endl;
    std::cout << libraryAllocations << " allocations of the physics library's own in steady frames" << std::endl;
    EXPECT_EQ(failing, 0) << failing << " of " << steadyFrames << " steady frames allocated (" << firstFrame << " first) from "
                          << sites.size() << " call sites" << report;
}

}  // namespace
