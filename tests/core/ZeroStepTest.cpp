// The Examine view's zero step in the core: the moved trace's sight adjustment solved for
// the new zero, its rows recomputed, its mark for the next computation, and the results
// record with the new sight adjustment and a new generation; every quantity's rows after a
// step that moved and after one whose solve failed.
#include "EngineFixture.h"

#include "core/RangeSteps.h"
#include "core/ResultData.h"
#include "core/ResultQuantities.h"
#include "core/SharedState.h"
#include "core/TraceNumbers.h"
#include "core/ZeroStep.h"

#include <cmath>
#include <functional>
#include <set>
#include <vector>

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
    const TEngineResult<std::array<bool, 4>> moved = StepZeroRanges(true, 10, 100);
    EXPECT_EQ(moved.Value, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(moved.Status, TEngineStatus{});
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
    EXPECT_EQ(StepZeroRanges(false, 10, 10).Value, (std::array<bool, 4>{})); // 10 is the floor
    EXPECT_EQ(TraceNumberState.TraceZeroRange[1], 10);
    EXPECT_EQ(SharedState.ResultPath[1], path);
    EXPECT_EQ(SharedState.TraceNeedsRecalc[1], 0);
    EXPECT_EQ(ResultData.Generation, generation + 1);
}

// The largest difference between two rows over the scale's steps.
double LargestDifference(const TTraceResultRow& a, const TTraceResultRow& b, int steps) {
    double largest = 0;
    for (std::size_t s = 0; s <= static_cast<std::size_t>(steps); ++s)
        largest = std::max(largest, std::fabs(a[s] - b[s]));
    return largest;
}

TEST_F(ZeroStepTest, EveryQuantitysRowsAfterAStepThatMovedAndAfterOneThatFailed) {
    // Trace 2, closed, computed from scratch at the new zero: what a moved trace's
    // recomputed rows come close to.
    SetTypicalTrace(2, fmSightAdj);
    SetField(2, tf::ZeroRange, "200");
    ASSERT_EQ(ComputeFull(2), TEngineStatus{});
    const int steps = RangeRowCount();
    const struct Case {
        const char* what;
        std::function<void()> prepare;
        std::set<int> recomputed; // the rows the step writes anew
        int code;                 // the step's status
    } cases[] = {
        {"moved from 100 to 200 yards", [] {}, {rqPath, rqCDFC}, 0},
        // No sight adjustment within 1800 MOA lifts the path a mile at 300 yards.
        {"failed", [] { TraceNumberState.TraceZeroOffset[1] = 63360; }, {}, ecSightAdjTooLarge},
    };
    for (const Case& c : cases) {
        c.prepare();
        std::vector<TTraceResultRow> before;
        for (int q = 0; q < ResultQuantityCount; ++q)
            before.push_back((*QuantityInfo(q).Column)[1]);
        const TEngineResult<std::array<bool, 4>> step = StepZeroRanges(true, 10, 100);
        EXPECT_EQ(step.Value[1], !c.recomputed.empty()) << c.what;
        EXPECT_EQ(step.Status.Code, c.code) << c.what;
        for (int q = 0; q < ResultQuantityCount; ++q) {
            const TTraceResultArray& engine = *QuantityInfo(q).Column;
            const auto i = static_cast<std::size_t>(q);
            // The record takes the rows the views draw next, whatever the step did.
            EXPECT_EQ(LargestDifference(ResultData.Row(q, 1), engine[1], ResultStepCount - 1), 0.0)
                << c.what << ", quantity " << q;
            if (c.recomputed.count(q)) {
                EXPECT_GT(LargestDifference(engine[1], before[i], steps), 0.01)
                    << c.what << ", quantity " << q;
                // As the trace computed at its new zero has them, to well within the
                // hundredth of an inch the views show: the step keeps the trajectory the
                // old bore angle gave, which the next computation replaces.
                EXPECT_LT(LargestDifference(engine[1], engine[2], steps), 0.002)
                    << c.what << ", quantity " << q;
            } else {
                EXPECT_EQ(LargestDifference(engine[1], before[i], ResultStepCount - 1), 0.0)
                    << c.what << ", quantity " << q;
            }
        }
    }
}

} // namespace
