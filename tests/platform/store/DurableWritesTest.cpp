/*
 * Checks that one process-wide listener hears each completed write, whether a replaced file or a
 * changed setting, and hears nothing of a failed one. NoticeCounter installs itself as that
 * listener and removes itself when its scope ends, so no test leaves a callback to a dead object.
 */
#include "platform/store/DurableWrites.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/store/Files.h"
#include "platform/store/PlayerSettings.h"

namespace engine {
namespace {

// Counts the notices while it lives.
class NoticeCounter {
public:
    NoticeCounter() {
        DurableWrites::SetListener([this] { ++count; });
    }
    ~NoticeCounter() { DurableWrites::SetListener({}); }
    int count = 0;
};

TEST(DurableWritesTest, EveryReplacedFileIsHeardOnceItIsInPlace) {
    testsupport::TempDir dir;
    Files files(dir.path());
    NoticeCounter notices;
    files.WriteAtomic("UserData.vp", "one");
    files.WriteAtomic("nested/record.txt", "two");
    EXPECT_EQ(notices.count, 2);
    EXPECT_EQ(files.ReadAll("UserData.vp"), "one");
}

TEST(DurableWritesTest, AFailedWriteIsNotHeard) {
    testsupport::TempDir dir;
    Files files(dir.path());
    // Written before the counter exists, so this preparation is not counted.
    files.WriteAtomic("taken", "a file where a folder would have to be");
    NoticeCounter notices;
    EXPECT_THROW(files.WriteAtomic("taken/record.txt", "x"), FileError);
    EXPECT_EQ(notices.count, 0);
}

TEST(DurableWritesTest, EveryCommittedSettingChangeIsHeard) {
    testsupport::TempDir dir;
    PlayerSettings settings(dir.path() / "settings.db");
    // Created after the database is opened, so only the three changes below can count; deleting is
    // one of them.
    NoticeCounter notices;
    settings.SetInt("sound", 1);
    settings.SetString("name", "player");
    settings.Delete("sound");
    EXPECT_EQ(notices.count, 3);
    EXPECT_EQ(settings.GetString("name", ""), "player");
}

TEST(DurableWritesTest, NothingIsHeardWithoutAListener) {
    testsupport::TempDir dir;
    Files files(dir.path());
    int heard = 0;
    DurableWrites::SetListener([&] { ++heard; });
    // An empty function takes the place of the listener and so unregisters it.
    DurableWrites::SetListener({});
    files.WriteAtomic("UserData.vp", "one");
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace engine
