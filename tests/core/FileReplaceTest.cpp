#include "core/FileReplace.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void Replace(const TempFolder& dir, const std::string& name, const std::string& text, int expected = 0) {
    EXPECT_EQ(ReplaceFile(dir.file(name), text.data(), text.size()), expected);
}

TEST(FileReplace, KeepsTheLinkAndThePermissionsAndLeavesNoTemporaryFile) {
    TempFolder dir;
    dir.write("real.bin", "old");
    fs::permissions(dir.file("real.bin"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("real.bin", dir.file("link.bin"));

    Replace(dir, "link.bin", "new");
    EXPECT_TRUE(fs::is_symlink(dir.file("link.bin")));
    EXPECT_EQ(dir.read("real.bin"), "new");
    EXPECT_EQ(fs::status(dir.file("real.bin")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    Replace(dir, "fresh.bin", "");
    EXPECT_TRUE(fs::is_regular_file(dir.file("fresh.bin")));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);
}

TEST(FileReplace, AFailedRenameLeavesTheOldFileAndRemovesTheTemporaryOne) {
    TempFolder dir;
    fs::create_directory(dir.file("folder"));
    dir.write("folder/inside", "x");
    Replace(dir, "folder", "text", EISDIR);
    EXPECT_EQ(dir.read("folder/inside"), "x");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

    // The temporary file cannot be made.
    dir.write("a.ini", "old");
    fs::create_directory(dir.file("a.ini") + std::string(ReplaceTempSuffix));
    EXPECT_NE(ReplaceFile(dir.file("a.ini"), "new", 3), 0);
    EXPECT_EQ(dir.read("a.ini"), "old");
}

// Holds a file open with an exclusive lock, as another program does.
struct HeldLock {
    int fd;
    explicit HeldLock(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_CREAT, 0644)) {
        ::flock(fd, LOCK_EX | LOCK_NB);
    }
    ~HeldLock() { ::close(fd); }
};

TEST(FileReplace, AFileHeldByAnotherProgramIsNotReplaced) {
    TempFolder dir;
    dir.write("a.ini", "old");
    {
        HeldLock held(dir.file("a.ini"));
        EXPECT_EQ(ReplaceFile(dir.file("a.ini"), "new", 3), EWOULDBLOCK);
        EXPECT_EQ(dir.read("a.ini"), "old");
        EXPECT_EQ(WriteFailureReason(EWOULDBLOCK), "The file is in use by another program.");
        // The caller that holds the lock itself may replace it.
        EXPECT_EQ(ReplaceFile(dir.file("a.ini"), "new", 3, {.lockOld = false}), 0);
    }
    EXPECT_EQ(dir.read("a.ini"), "new");
}

TEST(FileReplace, MakingWritableChangesTheModeOnlyWhenTheWriteSucceeds) {
    TempFolder dir;
    dir.write("r.bin", "old");
    ::chmod(dir.file("r.bin").c_str(), 0444);
    const std::string temp = dir.file("r.bin") + std::string(ReplaceTempSuffix);
    fs::create_directory(temp);
    EXPECT_NE(ReplaceFile(dir.file("r.bin"), "new", 3, {.makeWritable = true}), 0);
    struct stat st;
    ::stat(dir.file("r.bin").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    fs::remove(temp);
    EXPECT_EQ(ReplaceFile(dir.file("r.bin"), "new", 3, {.makeWritable = true}), 0);
    ::stat(dir.file("r.bin").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(FileReplace, AStaleTemporaryIsRemovedUnlessAWriterHoldsIt) {
    TempFolder dir;
    dir.write("Restart.Qkw", "whole");
    const std::string temp = dir.file("Restart.Qkw") + std::string(ReplaceTempSuffix);
    dir.write("Restart.Qkw" + std::string(ReplaceTempSuffix), "cut");
    {
        HeldLock writer(temp);
        RemoveStaleTemporary(dir.file("Restart.Qkw"));
        EXPECT_TRUE(fs::exists(temp));
    }
    RemoveStaleTemporary(dir.file("Restart.Qkw"));
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_EQ(dir.read("Restart.Qkw"), "whole");
    // A stale temporary never becomes part of the next write.
    dir.write("Restart.Qkw" + std::string(ReplaceTempSuffix), "a long stale remainder");
    EXPECT_EQ(ReplaceFile(dir.file("Restart.Qkw"), "new", 3), 0);
    EXPECT_EQ(dir.read("Restart.Qkw"), "new");
    EXPECT_FALSE(fs::exists(temp));
}

TEST(FileReplace, ALinkWhoseFileIsMissingGetsItsFileWritten) {
    TempFolder dir;
    fs::create_directory(dir.file("elsewhere"));
    fs::create_symlink(dir.file("elsewhere/data.dat"), dir.file("link.dat"));
    EXPECT_EQ(ReplaceFile(dir.file("link.dat"), "new", 3), 0);
    EXPECT_TRUE(fs::is_symlink(dir.file("link.dat")));
    EXPECT_EQ(dir.read("elsewhere/data.dat"), "new");
}

} // namespace
