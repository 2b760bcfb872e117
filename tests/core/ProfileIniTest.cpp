#include "core/FileReplace.h"
#include "core/ProfileIni.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ProfileIni, ReadsSectionsInOrderAndKeysWithoutRegardToCase) {
    TProfileIni ini;
    ini.Parse("; note\n[Beta]\r\nKey = one \r\n[alpha]\nx=1\n[BETA]\nother=2\n");
    EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"Beta", "alpha"}));
    EXPECT_EQ(ini.ReadString("beta", "KEY", "d"), "one");
    EXPECT_EQ(ini.ReadString("Beta", "missing", "d"), "d");
    EXPECT_EQ(ini.ReadString("Gamma", "x", "d"), "d");
    EXPECT_TRUE(ini.HasSection("ALPHA"));
}

TEST(ProfileIni, WritesInPlaceAndKeepsUnknownLines) {
    TProfileIni ini;
    ini.Parse("[S]\nkeep=1\nValue=old\n\n[T]\na=b\n");
    ini.WriteString("s", "value", "new");
    ini.WriteString("S", "added", "2");
    ini.WriteString("U", "k", "v");
    EXPECT_EQ(ini.Text(), "[S]\r\nkeep=1\r\nValue=new\r\nadded=2\r\n\r\n[T]\r\na=b\r\n[U]\r\nk=v\r\n");
}

TEST(ProfileIni, SaveReplacesTheFileOrLeavesItAsItWas) {
    TempFolder dir;
    dir.write("a.ini", "[S]\r\nk=old\r\n");
    TProfileIni ini;
    ASSERT_TRUE(ini.Load(dir.file("a.ini")));
    ini.WriteString("S", "k", "new");
    std::string error;
    ASSERT_TRUE(ini.Save(dir.file("a.ini"), error));
    EXPECT_EQ(dir.read("a.ini"), "[S]\r\nk=new\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("a.ini" + std::string(ReplaceTempSuffix))));

    // The temporary file cannot be made: the old file stays.
    std::filesystem::create_directory(dir.file("a.ini" + std::string(ReplaceTempSuffix)));
    ini.WriteString("S", "k", "lost");
    EXPECT_FALSE(ini.Save(dir.file("a.ini"), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(dir.read("a.ini"), "[S]\r\nk=new\r\n");

    EXPECT_FALSE(ini.Load(dir.file("missing.ini")));
    EXPECT_EQ(ini.Text(), "");
}

} // namespace
