/*
 * Checks with caps of a few bytes when appending moves the current file aside to its previous name
 * and starts a new one.
 */
#include "platform/core/RotatingFile.h"

#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "platform/core/RegularFile.h"

namespace engine {
namespace {

TEST(RotatingFileTest, PastTheCapTheFileBecomesThePreviousOneAndOnlyOneIsKept) {
    testsupport::TempDir dir;
    const auto path = dir.path() / "log.txt";
    {
        RotatingFile file(path, 10);
        // Two lines of 5 bytes fill the cap of 10 exactly, so the third causes a change of file
        // and the fifth another, which replaces the file holding the first two lines.
        for (const char* text : {"aaaa\n", "bbbb\n", "cccc\n", "dddd\n", "eeee\n"}) EXPECT_EQ(file.Append(text), "");
    }
    EXPECT_EQ(RegularFile::Read(RotatingFile::PreviousOf(path)), "cccc\ndddd\n");
    EXPECT_EQ(RegularFile::Read(path), "eeee\n");
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".2"));
}

TEST(RotatingFileTest, AnEarlierFileCountsTowardsTheCap) {
    testsupport::TempDir dir;
    const auto path = dir.path() / "events.jsonl";
    { RotatingFile(path, 8).Append("123456\n"); }
    // The new object must take the 7 bytes already there into account: 7 + 4 = 11 is over 8.
    RotatingFile file(path, 8);
    EXPECT_EQ(file.Append("789\n"), "");
    EXPECT_EQ(RegularFile::Read(RotatingFile::PreviousOf(path)), "123456\n");
    EXPECT_EQ(RegularFile::Read(path), "789\n");
}

}  // namespace
}  // namespace engine
