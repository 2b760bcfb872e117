// The restart file a new installation starts with: the build writes the defaults into the
// program folder, a first start reads them without reporting a missing file, and a
// restart file the user already has is never replaced.
#include "TraceFilesFixture.h"

#include "core/DesktopSettings.h"
#include "tracefiles/RestartFile.h"

#include <filesystem>

namespace {

const char* const DefaultsMessage =
    "The restart file is missing, locked, or corrupt.\r\nThe program will start with default settings";

class DefaultRestartFileTest : public TraceFilesTest {
protected:
    std::string RestartPath() const { return dir.file("Restart.Qkw"); }
    // A first start of the program with whatever restart file the folder holds.
    void FirstStart() {
        SharedState.RangeScale = 9;
        SharedState.TraceInputs[2][tf::TraceName] = "Something";
        host.clear();
        ReadRestartFile("");
    }
};

TEST_F(DefaultRestartFileTest, AFirstStartReadsTheDefaultsWithoutABox) {
    ASSERT_TRUE(WriteDefaultRestartFile());
    ASSERT_TRUE(std::filesystem::exists(RestartPath()));
    EXPECT_TRUE(host.messages.empty());

    FirstStart();
    EXPECT_TRUE(host.messages.empty()) << host.lastText();
    EXPECT_EQ(SharedState.RangeScale, 4);
    EXPECT_EQ(SharedState.TraceInputs[2][tf::TraceName].str(), "Default Trace 2");
    EXPECT_EQ(SharedState.TraceInputs[1][tf::MuzzleVel].str(), "1000");
    // The trace database is made where the program runs, whichever folder the build was in.
    EXPECT_EQ(TraceFileState.TraceFilePath.str(), DatabasePath());
}

TEST_F(DefaultRestartFileTest, TheUsersRestartFileIsNeverReplaced) {
    ASSERT_TRUE(WriteDefaultRestartFile());
    FirstStart();
    SharedState.TraceInputs[1][tf::TraceName] = "My .308 load";
    SharedState.RangeScale = 7;
    WriteRestartFile("");
    const auto users = ReadBytes("Restart.Qkw");

    ASSERT_TRUE(WriteDefaultRestartFile()); // a rebuild
    EXPECT_EQ(ReadBytes("Restart.Qkw"), users);
    FirstStart();
    EXPECT_EQ(SharedState.TraceInputs[1][tf::TraceName].str(), "My .308 load");
    EXPECT_EQ(SharedState.RangeScale, 7);
}

TEST_F(DefaultRestartFileTest, AFileRemovedOrUnreadableAfterTheBuildStillGivesTheBox) {
    ASSERT_TRUE(WriteDefaultRestartFile());
    std::filesystem::remove(RestartPath());
    FirstStart();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.lastText(), DefaultsMessage);

    // Held by another program: the build leaves it, the start cannot read it.
    WriteRestartFile("");
    const auto kept = ReadBytes("Restart.Qkw");
    HeldFile held(RestartPath());
    EXPECT_TRUE(WriteDefaultRestartFile());
    FirstStart();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.lastText(), DefaultsMessage);
    held.Release();
    EXPECT_EQ(ReadBytes("Restart.Qkw"), kept);
}

TEST_F(DefaultRestartFileTest, TheBuiltProgramFolderHoldsTheDefaults) {
    const std::string built = std::string(QM_PROGRAM_DIR) + "/Restart.Qkw";
    ASSERT_TRUE(std::filesystem::exists(built)) << built;
    std::filesystem::copy_file(built, RestartPath());
    FirstStart();
    EXPECT_TRUE(host.messages.empty()) << host.lastText();
    EXPECT_EQ(SharedState.TraceInputs[2][tf::TraceName].str(), "Default Trace 2");
}

} // namespace
