// The Examine view's zero step in the core: the moved trace's sight adjustment solved for
// the new zero, its rows recomputed, its mark for the next computation, and the results
// record with the new sight adjustment and a new generation.
#include "EngineFixture.h"

#include "core/ResultData.h"
#include "core/SharedState.h"
#include "core/TraceNumbers.h"
#include "core/ZeroStep.h"

#include <cmath>

namespace {

class ZeroStepTest : public EngineTest {
protected:
    void SetUp() override {
        SelectUnits(false, false);
        SetTypicalTrace(1, fmSightAdj);
        SharedState.TraceActive[1] = true;
        ComputeFull(1);
        BuildResultData();
        SharedState.TraceNeedsRecalc[1] = 0;
    }
};

TEST_F(ZeroStepTest, AStepMovesTheZeroAndGivesTheRecordANewGeneration) {
    ASSERT_EQ(TraceNumberState.TraceZeroRange[1], 100);
    const unsigned generation = ResultData.Generation;
    const double oldSightAdj = TraceNumberState.TraceSightAdj[1];
    // The 1000-yard scale in 100-yard columns: up from 100 is 200.
    const std::array<bool, 4> moved = StepZeroRanges(true, 10, 100);
    EXPECT_EQ(moved, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(TraceNumberState.TraceZeroRange[1], 200);
    EXPECT_GT(TraceNumberState.TraceSightAdj[1], oldSightAdj);
    EXPECT_LT(std::fabs(SharedState.ResultPath[1][200]), 0.01); // the path crosses the sight line there
    EXPECT_EQ(SharedState.TraceNeedsRecalc[1], 2);
    EXPECT_EQ(ResultData.SightAdj[1], TraceNumberState.TraceSightAdj[1]);
    EXPECT_EQ(ResultData.Generation, generation + 1);
}

TEST_F(ZeroStepTest, AStepThatMovesNothingStillGivesANewGeneration) {
    // The other views draw again after every step, as they always did.
    TraceNumberState.TraceZeroRange[1] = 10;
    const unsigned generation = ResultData.Generation;
    const TTraceResultRow path = SharedState.ResultPath[1];
    EXPECT_EQ(StepZeroRanges(false, 10, 10), (std::array<bool, 4>{})); // 10 is the floor
    EXPECT_EQ(TraceNumberState.TraceZeroRange[1], 10);
    EXPECT_EQ(SharedState.ResultPath[1], path);
    EXPECT_EQ(SharedState.TraceNeedsRecalc[1], 0);
    EXPECT_EQ(ResultData.Generation, generation + 1);
}

} // namespace
