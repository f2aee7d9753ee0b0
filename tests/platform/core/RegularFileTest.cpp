// Files from outside are refused at once unless they are regular files under the cap: nothing
// here may block or read without end.
#include "platform/core/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(RegularFileTest, ReadsAWholeRegularFile) {
    testsupport::TempDir dir;
    // The explicit length keeps the bytes after the embedded zero; built from the literal alone,
    // the string would end after \"a\".
    const std::string bytes("a\0b\nc", 5);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the read.
    std::ofstream(dir.path() / "f.bin", std::ios::binary) << bytes;
    EXPECT_EQ(RegularFile::Read(dir.path() / "f.bin"), bytes);
    // The cap is inclusive: 5 bytes pass a cap of 5.
    EXPECT_EQ(RegularFile::Read(dir.path() / "f.bin", 5), bytes);
}

TEST(RegularFileTest, RefusesWhatIsNoRegularFileOrTooLargeNamingPathAndCause) {
    testsupport::TempDir dir;
    const fs::path fifo = dir.path() / "pipe";
    // Nobody opens the other end of this pipe, so a plain blocking open for reading would hang the
    // test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(dir.path() / "big.json") << std::string(100, 'x');
    struct Case {
        fs::path path;
        std::size_t cap;
        std::string cause;
    };
    // The device would deliver zeros without end, so the kind of file has to be checked, not just
    // its size. The 100-byte file is one byte over its cap.
    const Case cases[] = {
        {fifo, RegularFile::DefaultMaxBytes, "it is not a regular file"},
        {"/dev/zero", RegularFile::DefaultMaxBytes, "it is not a regular file"},
        {dir.path(), RegularFile::DefaultMaxBytes, "it is a folder, not a file"},
        {dir.path() / "big.json", 99, "it holds 100 bytes, more than the 99 allowed"},
        {dir.path() / "absent.json", RegularFile::DefaultMaxBytes, "cannot open the file (No such file or directory)"},
    };
    for (const Case& c : cases) {
        try {
            RegularFile::Read(c.path, c.cap);
            // Reached only if Read did not throw. The failure is recorded and the loop goes on to
            // the remaining cases.
            ADD_FAILURE() << c.path << " was read";
        } catch (const RegularFileError& e) {
            EXPECT_EQ(e.cause(), c.cause) << c.path;
            EXPECT_EQ(std::string(e.what()), c.path.string() + ": " + c.cause);
        }
    }
}

TEST(RegularFileTest, AppendingRefusesAFifoAndCreatesAMissingFile) {
    testsupport::TempDir dir;
    const fs::path fifo = dir.path() / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for writing normally blocks until a reader comes, so this must fail instead
    // of waiting.
    EXPECT_THROW(RegularFile::OpenForAppend(fifo), RegularFileError);
    int fd = RegularFile::OpenForAppend(dir.path() / "new.txt");
    // Stops the test here if there is no descriptor to write to. The caller owns it and closes it
    // below.
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::write(fd, "x", 1), 1);
    ::close(fd);
    EXPECT_EQ(RegularFile::Read(dir.path() / "new.txt"), "x");
}

}  // namespace
}  // namespace engine
