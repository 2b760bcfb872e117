#include "core/FileReplace.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

    // The named temporary file cannot be made.
    dir.write("a.ini", "old");
    fs::create_directory(dir.file("a.ini.tmp"));
    EXPECT_NE(ReplaceFile(dir.file("a.ini"), "new", 3, TTempName::AddTmp), 0);
    EXPECT_EQ(dir.read("a.ini"), "old");
}

} // namespace
