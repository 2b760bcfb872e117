#include "core/SharedState.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"
#include "tracefiles/MainInit.h"
#include "tracefiles/RestartFile.h"
#include "tracefiles/TraceDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(InitProgram, SetsFoldersOnceWithTrailingSeparator) {
    TempFolder dir;
    InitProgram(dir.folder());
    EXPECT_EQ(ProgramFolder, dir.folder());
    EXPECT_EQ(HelpFolder, dir.folder() + "HelpFiles/");
    EXPECT_EQ(ProductCaption, "Quillmark");
    EXPECT_EQ(RangeScaleMax[5], 1000);
    EXPECT_EQ(TraceNeedsRecalc[3], 1);
    EXPECT_EQ(ResultsStale, 1);
}

} // namespace

namespace {

TEST(InitProgram, ReadsTheRestartFileAndOpensTheCatalog) {
    TempFolder dir;
    {
        RecordingHost host;
        InitProgram(dir.folder());
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.lastText(),
                  "The restart file is missing, locked, or corrupt.\r\nThe program will start with default settings");
        EXPECT_TRUE(std::filesystem::exists(dir.file("TraceDB.Dat")));
        TraceInputs[2][tf::TraceName] = "Kept";
        SaveTrace(2);
        RangeScale = 6;
        WriteRestartFile("");
    }
    RecordingHost host;
    InitProgram(dir.folder());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(TraceInputs[2][tf::TraceName].str(), "Kept");
    EXPECT_EQ(RangeScale, 6);
    EXPECT_EQ(TracesSaved, 0);
    EXPECT_EQ(TraceFileRecordCount, 1);
    EXPECT_EQ(TraceRecordNames, (std::vector<std::string>{"Kept"}));
    EXPECT_EQ(TraceCategoryList, (std::vector<std::string>{" *All Categories*", "Default"}));
}

} // namespace
