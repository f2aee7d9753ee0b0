/*
 * Feeds save failures to the process-wide storage health record and watches a SaveNotice switch
 * its linked scene object on for a set time, then leave it off when a later failure is reported.
 */
#include "game/flow/SaveNotice.h"

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/store/StorageHealth.h"

namespace flowtest {
namespace {

using namespace engine;

// Shown for its seconds at the first failure, then never again in the run.
TEST(SaveNoticeTest, AFailedSaveShowsTheNoticeOnceForItsSeconds) {
    Runtime runtime;
    SaveNotice* watch = nullptr;
    SceneObject* notice = nullptr;
    {
        Runtime::BuildScope scope(runtime);
        watch = &runtime.CreateObject("SaveNotice").AddComponent<SaveNotice>();
        notice = &runtime.CreateObject("Cannot Save");
        notice->SetActive(false);
        watch->notice = notice;
        watch->seconds = 1;
    }
    // The failure goes to the shared record, not to the watch, which has to pick it up by itself
    // within the next two frames.
    StorageHealth::Process().Report("save file a test record", "disk full");
    runtime.RunFrames(2);
    EXPECT_TRUE(notice->activeSelf());
    // At 1/60 s a frame, these and the two before make 62 frames, just past the one second set
    // above.
    runtime.RunFrames(60);
    EXPECT_FALSE(notice->activeSelf());

    StorageHealth::Process().Report("save file a test record", "");
    StorageHealth::Process().Report("save file a test record", "disk full again");
    runtime.RunFrames(10);
    EXPECT_FALSE(notice->activeSelf());
    StorageHealth::Process().Report("save file a test record", "");
}

}  // namespace
}  // namespace flowtest
