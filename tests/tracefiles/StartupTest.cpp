#include "core/SharedState.h"
#include "support/TempFolder.h"
#include "tracefiles/MainInit.h"

#include <gtest/gtest.h>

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
