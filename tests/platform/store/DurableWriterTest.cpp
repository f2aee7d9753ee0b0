/*
 * Checks the writer inline and on its own thread, using jobs that append to a list instead of
 * touching a disk. A job returns the text of its failure, or an empty string once it has written.
 * In thread mode the tests read the list only after Flush or after the writer is destroyed.
 */
#include "platform/store/DurableWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace engine {
namespace {

using Mode = DurableWriter::Mode;

// Jobs that record what they wrote, with a switch that makes them fail.
struct Disk {
    std::mutex mutex;
    std::vector<std::string> written;
    bool full = false;
    // The text is copied into the job, but the disk is captured by address and must outlive the
    // writer. The switch is read when the job runs, so the same job can fail first and succeed
    // when tried again.
    DurableWriter::Job Write(std::string what) {
        return [this, what] {
            std::lock_guard lock(mutex);
            if (full) return std::string("disk full writing " + what);
            written.push_back(what);
            return std::string();
        };
    }
};

TEST(DurableWriterTest, InlineJobsRunWithinSubmitInOrder) {
    StorageHealth health;
    Disk disk;
    DurableWriter writer(Mode::Inline, health);
    writer.Submit("a", disk.Write("a1"));
    EXPECT_EQ(disk.written, std::vector<std::string>{"a1"});
    writer.Submit("b", disk.Write("b1"));
    writer.Submit("a", disk.Write("a2"));
    EXPECT_EQ(disk.written, (std::vector<std::string>{"a1", "b1", "a2"}));
}

// While one write is on its way, the queued writes of a key collapse to the latest.
TEST(DurableWriterTest, QueuedWritesOfAKeyCollapseToTheLatestAndFlushWaitsForThem) {
    StorageHealth health;
    Disk disk;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> started;
    DurableWriter writer(Mode::Thread, health);
    writer.Submit("record", [&] {
        started.set_value();
        released.wait();
        return disk.Write("record 0")();
    });
    // Waits until the worker is inside the first job. That job has then left the queue and cannot
    // be replaced by the 50 that follow, of which only the last survives, ahead of "other".
    started.get_future().wait();
    for (int i = 1; i <= 50; ++i) writer.Submit("record", disk.Write("record " + std::to_string(i)));
    writer.Submit("other", disk.Write("other"));
    release.set_value();
    writer.Flush();
    EXPECT_EQ(disk.written, (std::vector<std::string>{"record 0", "record 50", "other"}));
}

TEST(DurableWriterTest, AFailedWriteIsReportedOnceAndTriedAgainWithTheNextWrite) {
    for (Mode mode : {Mode::Inline, Mode::Thread}) {
        StorageHealth health;
        Disk disk;
        LogCapture log;
        DurableWriter writer(mode, health);
        disk.full = true;
        writer.Submit("progress", disk.Write("progress 1"));
        writer.Submit("setting", disk.Write("setting 1"));
        writer.Submit("setting", disk.Write("setting 2"));
        writer.Flush();
        // Counts failing keys, not attempts: inline, "setting 1" and "setting 2" both run and
        // fail, yet count once.
        EXPECT_EQ(health.failures(), 2);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "disk full writing progress 1 (kept in memory; saved again when a write gets through)"));
        disk.full = false;
        writer.Submit("other", disk.Write("other"));
        writer.Flush();
        // The writes that failed go out before the new one, each key with its latest job.
        EXPECT_EQ(disk.written, (std::vector<std::string>{"progress 1", "setting 2", "other"}));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "progress saved again"));
        EXPECT_EQ(health.failures(), 2);
    }
}

TEST(DurableWriterTest, ClosingWritesWhatIsStillQueued) {
    StorageHealth health;
    Disk disk;
    {
        DurableWriter writer(Mode::Thread, health);
        for (int i = 0; i < 20; ++i) writer.Submit("k" + std::to_string(i % 3), disk.Write(std::to_string(i)));
    }
    ASSERT_FALSE(disk.written.empty());
    std::vector<std::string> last(disk.written.end() - 3, disk.written.end());
    std::sort(last.begin(), last.end());
    // The keys cycle through k0, k1 and k2, whose last values are 18, 19 and 17. How many earlier
    // values got written depends on timing, so only the final three are compared, sorted.
    EXPECT_EQ(last, (std::vector<std::string>{"17", "18", "19"}));
}

}  // namespace
}  // namespace engine
